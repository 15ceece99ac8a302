/*
 * Holds the plane catalogue against the tables and upgrade arithmetic in Utility, so a number
 * changed on one side alone fails here. Planes are addressed by index, and the same index reads
 * Utility's prices and upgrade counts, so both must keep one order. A table of member pointers
 * takes the range and ordering checks through the stats in one loop. The last test copies an entry
 * into the preferences object and compares the fields.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/PlaneCatalogue.h"
#include "game/core/AirplanePrefs.h"
#include "game/core/SelectedPlane.h"
#include "game/core/Utility.h"

using content::PlaneCatalogue;
using content::PlaneCatalogueEntry;
using game::Utility;

namespace {

struct Stat {
    const char* what;
    int PlaneCatalogueEntry::*start;
    int PlaneCatalogueEntry::*max;
};
constexpr Stat kStats[] = {
    {"hit points", &PlaneCatalogueEntry::startHitPoint, &PlaneCatalogueEntry::maxHitPoint},
    {"armor", &PlaneCatalogueEntry::startArmor, &PlaneCatalogueEntry::maxArmor},
    {"fuel", &PlaneCatalogueEntry::startFuel, &PlaneCatalogueEntry::maxFuel},
    {"maneuver", &PlaneCatalogueEntry::startManeuver, &PlaneCatalogueEntry::maxManeuver},
    {"damage", &PlaneCatalogueEntry::startDamage, &PlaneCatalogueEntry::maxDamage},
};
constexpr int kMaxBarValue = 550;

TEST(PlaneCatalogue, FifteenPlanesWhoseRangesFitTheirUpgradeCounts) {
    // Ends the test when the sizes differ, because the loop below indexes up to kPlaneCount and
    // would run past a shorter catalogue.
    ASSERT_EQ(static_cast<int>(PlaneCatalogue().size()), Utility::kPlaneCount);
    for (int i = 0; i < Utility::kPlaneCount; ++i) {
        const PlaneCatalogueEntry& plane = PlaneCatalogue()[i];
        for (const Stat& s : kStats) {
            // A fresh plane's first upgrade costs the base price and its last one reaches the cap.
            EXPECT_EQ(plane.*s.max - plane.*s.start, Utility::kUpgradeStep * Utility::upgradeCounts[i])
                << plane.name << " " << s.what;
            EXPECT_EQ(Utility::CalculateUpgradeCost(i, plane.*s.start, plane.*s.max),
                      Utility::kBaseUpgradeCost);
            EXPECT_GT(plane.*s.start, 0) << plane.name << " " << s.what;
            EXPECT_LE(plane.*s.max, kMaxBarValue) << plane.name << " " << s.what;
        }
        // Armor at or above 440 would swallow every hit.
        EXPECT_LT(plane.maxArmor, game::SelectedPlane::kArmorAbsorbDivisor * 0.75f) << plane.name;
    }
}

// Comparing neighbours is enough: strict growth at each step gives strict growth over the whole
// list. Two equal values fail just as a drop does. The loop starts at 1 because plane 0 has
// nothing before it.
TEST(PlaneCatalogue, DearerPlanesAreBetter) {
    for (int i = 1; i < Utility::kPlaneCount; ++i) {
        const PlaneCatalogueEntry& cheaper = PlaneCatalogue()[i - 1];
        const PlaneCatalogueEntry& dearer = PlaneCatalogue()[i];
        EXPECT_GT(Utility::planeCosts[i], Utility::planeCosts[i - 1]) << i;
        EXPECT_GT(dearer.initialSpeed, cheaper.initialSpeed) << dearer.name;
        for (const Stat& s : kStats) {
            EXPECT_GT(dearer.*s.start, cheaper.*s.start) << dearer.name << " " << s.what;
            EXPECT_GT(dearer.*s.max, cheaper.*s.max) << dearer.name << " " << s.what;
        }
    }
}

TEST(PlaneCatalogue, FlagsFamiliesAndLooks) {
    // The check below works both ways: these indices must carry isIAP and the others must not.
    const std::set<int> purchaseOnly{6, 11, 14};
    std::set<std::string> names;
    for (int i = 0; i < Utility::kPlaneCount; ++i) {
        const PlaneCatalogueEntry& plane = PlaneCatalogue()[i];
        EXPECT_EQ(plane.isLocked, i != 0) << plane.name;
        EXPECT_EQ(plane.isIAP, purchaseOnly.count(i) == 1) << plane.name;
        // The family must agree with the engine sound the flight model picks by index.
        const game::AirplaneType family = i <= 8    ? game::AirplaneType::Biplane
                                          : i <= 11 ? game::AirplaneType::Jet
                                                    : game::AirplaneType::Spaceship;
        EXPECT_EQ(plane.family, family) << plane.name;
        // insert gives false in second when the name is already in the set, so a repeat is
        // reported at the later of the two planes.
        EXPECT_TRUE(names.insert(plane.name).second) << "duplicate name " << plane.name;
        EXPECT_FALSE(std::string(plane.nameTr).empty()) << plane.name;
        // A colour has to fit in 24 bits, so a value with an alpha byte on top fails.
        EXPECT_LE(plane.mainColor, 0xFFFFFFu);
        EXPECT_LE(plane.accentColor, 0xFFFFFFu);
        EXPECT_NE(plane.mainColor, plane.accentColor) << plane.name;
        EXPECT_GE(plane.engineCount, 1) << plane.name;
    }
    EXPECT_EQ(content::FindPlaneEntry(-1), nullptr);
    EXPECT_EQ(content::FindPlaneEntry(Utility::kPlaneCount), nullptr);
    // Compares addresses: the lookup must hand out the catalogue's own entry, not a copy of it.
    EXPECT_EQ(content::FindPlaneEntry(3), &PlaneCatalogue()[3]);
}

TEST(PlaneCatalogue, FillsAirplanePrefs) {
    const PlaneCatalogueEntry& plane = PlaneCatalogue()[9];
    game::AirplanePrefs prefs;
    content::ApplyPlaneEntry(plane, prefs);
    EXPECT_EQ(prefs.planeName, plane.name);
    EXPECT_EQ(prefs.isIAP, plane.isIAP);
    EXPECT_EQ(prefs.isLocked, plane.isLocked);
    EXPECT_EQ(prefs.initialSpeed, plane.initialSpeed);
    // Current armor has no counterpart in the catalogue; it must begin at the start value.
    EXPECT_EQ(prefs.currentArmor, plane.startArmor);
    // The pairs copy their numbers here, so the array has to be built after ApplyPlaneEntry has
    // filled prefs.
    const std::pair<int, int> pairs[] = {
        {prefs.startHitPoint, plane.startHitPoint}, {prefs.maxHitPoint, plane.maxHitPoint},
        {prefs.startArmor, plane.startArmor},       {prefs.maxArmor, plane.maxArmor},
        {prefs.startFuel, plane.startFuel},         {prefs.maxFuel, plane.maxFuel},
        {prefs.startManeuver, plane.startManeuver}, {prefs.maxManeuver, plane.maxManeuver},
        {prefs.startDamage, plane.startDamage},     {prefs.maxDamage, plane.maxDamage},
    };
    for (const auto& [got, want] : pairs)
        EXPECT_EQ(got, want);
}

} // namespace
