/*
 * Checks the table of stored key names: its size, that no name repeats, that a field lookup leads
 * back to its row, and how a plane's key is formed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/save/SaveConstants.h"

using game::SaveConstants;
using game::SaveValueKind;

namespace {

TEST(SaveConstants, TableHoldsNinetyOneDistinctKeysInOrder) {
    const auto& table = SaveConstants::Table();
    ASSERT_EQ(table.size(), 91u);
    // Sets drop repeats, so a name used twice leaves fewer than 91 entries.
    std::set<std::string_view> fields, keys;
    int perPlane = 0;
    for (const auto& row : table) {
        fields.insert(row.field);
        keys.insert(row.keyName);
        EXPECT_EQ(row.keyName.size(), 10u) << row.field;
        if (row.perPlane) ++perPlane;
        // Compares addresses: the lookup must give the table's own row, not a copy.
        EXPECT_EQ(SaveConstants::FindField(row.field), &row);
    }
    EXPECT_EQ(fields.size(), 91u);
    EXPECT_EQ(keys.size(), 91u);
    EXPECT_EQ(perPlane, 7);
    // Spot checks at both ends and on each kind.
    EXPECT_EQ(table.front().keyName, "asd5y11143");
    EXPECT_EQ(table.back().field, "hasAgreedTerms");
    EXPECT_EQ(SaveConstants::language, "h5tr7ew6qg");
    EXPECT_EQ(SaveConstants::FindField("daily_timeForNextMission")->kind, SaveValueKind::DateTime);
    EXPECT_EQ(SaveConstants::FindField("sensitivity")->kind, SaveValueKind::Float);
    EXPECT_EQ(SaveConstants::FindField("nothing"), nullptr);
    // The plane index is appended in decimal without padding, so 3 adds one character and 14 adds
    // two.
    EXPECT_EQ(SaveConstants::PlaneKey(SaveConstants::planeStartFuel, 3), "qqrrbb09xx3");
    EXPECT_EQ(SaveConstants::PlaneKey(SaveConstants::planeIsLocked, 14), "hhbneewq4014");
}

} // namespace
