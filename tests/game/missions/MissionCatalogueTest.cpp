#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/localization/LanguageHelper.h"
#include "game/missions/MissionCatalogue.h"
#include "game/missions/MissionManager.h"

using namespace game;

// The table in tests/data was written from the mission list by a script of its own, with the
// permanent flag taken from each type's kind: a slip in the code's table shows here by index.
TEST(MissionCatalogue, MatchesItsTable) {
    std::ifstream table(std::string(HEDGEHOP_TEST_DATA_DIR) + "/mission_catalogue.txt");
    ASSERT_TRUE(table) << "tests/data/mission_catalogue.txt";
    const std::vector<Mission> list = MissionCatalogue::Build();
    ASSERT_EQ(static_cast<int>(list.size()), MissionCatalogue::kSize);
    int rows = 0;
    for (std::string line; std::getline(table, line); ++rows) {
        std::istringstream in(line);
        int index = -1, target = 0, permanent = 0;
        std::string type;
        ASSERT_TRUE(in >> index >> type >> target >> permanent) << line;
        ASSERT_EQ(index, rows);
        const Mission& m = list[static_cast<size_t>(index)];
        EXPECT_EQ(LanguageHelper::MissionTypeKey(m.missionType), type) << "index " << index;
        EXPECT_EQ(m.targetCount, target) << "index " << index;
        EXPECT_EQ(m.isPermanent, permanent == 1) << "index " << index;
        EXPECT_EQ(m.currentCount, 0);
        EXPECT_FALSE(m.isCompleted);
    }
    EXPECT_EQ(rows, MissionCatalogue::kSize);
}

TEST(MissionCatalogue, NextIndexFollowsTheHighestActive) {
    struct Case {
        std::vector<int> active;
        std::vector<int> completedIndexes; // catalogue entries already done
        int next;
    } cases[] = {
        {{1, 2, 3}, {}, 4},
        {{5, 6, 7}, {}, 8},
        {{7, 5, 6}, {}, 8},
        {{214, 215, 213}, {}, 0},       // the catalogue is used up: the placeholder
        {{0, 215, 0}, {}, 0},
        {{0, 0, 0}, {}, 1},
        {{3, 4, 5}, {6}, 0},            // the next one is somehow done already
    };
    for (const Case& c : cases) {
        MissionManager missions;
        missions.BuildCatalogue();
        missions.activeMissionList = c.active;
        for (int i : c.completedIndexes) missions.missionList[static_cast<size_t>(i)].isCompleted = true;
        EXPECT_EQ(missions.GetNextAvailableMissionIndex(), c.next) << c.active[0] << "," << c.active[1];
    }
}
