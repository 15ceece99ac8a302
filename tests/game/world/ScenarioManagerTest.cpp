/*
 * Checks the order in which terrain pieces are handed out: the rules each scenario keeps, and the
 * walk from forest over water to desert and back. The first two tests read the lists as Build
 * leaves them. The cycle test pulls items one by one with StepToNext and reads the kind of the
 * piece each stands for. Boss mode is the state shared with the walk, which raises it when water
 * begins; the tests lower it to let the walk leave the water. The last test flies the plane
 * instead, so that scenarios and landscape are tried together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/world/TerrainBounds.h"
#include "game/world/WorldFixture.h"

namespace worldtest {

namespace {
using Scenario = game::ScenarioManager::Scenario;

bool Contains(const Scenario& all, const game::ScenarioItem& item) {
    return std::find(all.begin(), all.end(), item) != all.end();
}
} // namespace

class ScenarioManagerTest : public WorldFixture {};

TEST_F(ScenarioManagerTest, BuildsThreeScenariosPerKindByTheirRules) {
    for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        // The scenarios are drawn during Build, so the seed has to be set before it.
        engine::Random::InitState(seed);
        Build();
        const Scenario forest = scenario->GetAllTerrains(TerrainType::Forest);
        const Scenario desert = scenario->GetAllTerrains(TerrainType::Desert);
        const Scenario water = scenario->GetAllTerrains(TerrainType::Water);
        // The default catalogue gives 4 straight, 2 left and 2 right forest pieces, and 3, 1 and 1
        // for water.
        ASSERT_EQ(forest.size(), 8u);
        ASSERT_EQ(water.size(), 5u);
        // The pointers reach into the scenario manager and the copies above, so they hold only
        // until the next Build.
        struct Case { const std::vector<Scenario>* scenarios; const Scenario* all; bool land; };
        for (const Case& c : {Case{&scenario->forestScenarios, &forest, true}, Case{&scenario->desertScenarios, &desert, true},
                              Case{&scenario->waterScenarios, &water, false}}) {
            ASSERT_EQ(c.scenarios->size(), 3u);
            for (const Scenario& s : *c.scenarios) {
                for (const auto& item : s) EXPECT_TRUE(Contains(*c.all, item)) << "a piece of another kind";
                if (c.land) {
                    EXPECT_GE(s.size(), 10u);
                    EXPECT_LE(s.size(), 14u);
                    // Any three items in a row must differ. When s[i] is laid, s[i - 1] is still
                    // in the world as the current piece and s[i - 2] is the one being left behind.
                    for (size_t i = 1; i < s.size(); ++i) {
                        EXPECT_FALSE(s[i] == s[i - 1]) << "seed " << seed << " at " << i;
                        if (i >= 2) {
                            EXPECT_FALSE(s[i] == s[i - 2]) << "seed " << seed << " at " << i;
                        }
                    }
                } else {
                    // Every water piece once, the first one first.
                    ASSERT_EQ(s.size(), water.size());
                    EXPECT_TRUE(s[0] == water[0]);
                    // As the sizes are equal, finding each catalogue piece once makes the scenario
                    // a reordering of the catalogue.
                    for (const auto& item : water) EXPECT_EQ(std::count(s.begin(), s.end(), item), 1);
                }
            }
        }
        // Every run starts on the first two straight forest pieces.
        EXPECT_TRUE(scenario->forestScenarios[0][0] == forest[0]);
        EXPECT_TRUE(scenario->forestScenarios[0][1] == forest[1]);
        EXPECT_EQ(forest[0].direction, TerrainDirection::Straight);
        EXPECT_EQ(forest[1].direction, TerrainDirection::Straight);
    }
}

TEST_F(ScenarioManagerTest, ListsPiecesStraightThenLeftThenRightAndFindsTransitions) {
    Build();
    const Scenario forest = scenario->GetAllTerrains(TerrainType::Forest);
    // The index starts again at 0 for each direction.
    const std::vector<game::ScenarioItem> expected = {
        {TerrainDirection::Straight, 0}, {TerrainDirection::Straight, 1}, {TerrainDirection::Straight, 2},
        {TerrainDirection::Straight, 3}, {TerrainDirection::Left, 0},     {TerrainDirection::Left, 1},
        {TerrainDirection::Right, 0},    {TerrainDirection::Right, 1}};
    EXPECT_EQ(forest, expected);
    // 4 forest, 4 desert and 3 water straight pieces come before the four transitions.
    EXPECT_EQ(scenario->forestToWaterIndex, 11);
    // Indices count from 0, so the 4 + 4 + 3 pieces fill 0 to 10 and the transitions follow from
    // 11 in the order the fixture adds them.
    EXPECT_EQ(scenario->waterToForestIndex, 12);
    EXPECT_EQ(scenario->desertToWaterIndex, 13);
    EXPECT_EQ(scenario->waterToDesertIndex, 14);
}

// Walks the cycle and reads the kind of every piece laid: each stretch is its scenario, then one
// transition piece; water loops while the boss fight lasts.
TEST_F(ScenarioManagerTest, WalksTheTerrainCycle) {
    Build();
    auto kindOf = [&](const game::ScenarioItem& item) { return TypeOf(landscape->GetTerrainFromScenarioItem(item)); };
    // The landscape already took the first two forest pieces.
    auto& stats = game::Globals::gameStats;
    // `fromWater` leads to the next land, not back to this one: a forest stretch ends with
    // WaterToDesert.
    struct Stretch { TerrainType land; TerrainType toWater; TerrainType fromWater; };
    const Stretch stretches[] = {{TerrainType::Forest, TerrainType::ForestToWater, TerrainType::WaterToDesert},
                                 {TerrainType::Desert, TerrainType::DesertToWater, TerrainType::WaterToForest},
                                 {TerrainType::Forest, TerrainType::ForestToWater, TerrainType::WaterToDesert}};
    bool first = true;
    for (const Stretch& s : stretches) {
        // Picked before any step, while the type and list index still belong to this stretch.
        const Scenario& walked = scenario->currentTerrainType == TerrainType::Forest
                                     ? scenario->forestScenarios[scenario->currentScenarioListIndex]
                                     : scenario->desertScenarios[scenario->currentScenarioListIndex];
        // The landscape took two pieces of the first stretch during Build; for later ones the end
        // of the previous pass took one. A scenario of 12 thus has 10 left at first and 11 later.
        const size_t left = walked.size() - (first ? 2 : 1);
        for (size_t i = 0; i < left; ++i) ASSERT_EQ(kindOf(scenario->StepToNext()), s.land) << i;
        EXPECT_FALSE(stats.isInBossMode);
        ASSERT_EQ(kindOf(scenario->StepToNext()), s.toWater);
        // Water begins: the boss flag rises and the scenario loops from its first piece after its last.
        const game::ScenarioItem firstWater = scenario->StepToNext();
        EXPECT_TRUE(stats.isInBossMode);
        // The list index is shared by all kinds, so the water list is picked only after the step
        // onto its first piece.
        const Scenario& water = scenario->waterScenarios[scenario->currentScenarioListIndex];
        EXPECT_TRUE(firstWater == water[0]);
        // With 5 water pieces i runs from 1 to 10, and i = 5 and i = 10 wrap round to water[0].
        for (size_t i = 1; i < 2 * water.size() + 1; ++i)
            ASSERT_TRUE(scenario->StepToNext() == water[i % water.size()]) << i;
        // The walk now stands on water[0], so the next step shows that it leaves at once and does
        // not finish the round.
        stats.isInBossMode = false; // the boss is beaten
        ASSERT_EQ(kindOf(scenario->StepToNext()), s.fromWater);
        // This takes the first piece of the next land, which the following pass leaves out of its
        // count.
        game::ScenarioItem landStart = scenario->StepToNext();
        ASSERT_EQ(kindOf(landStart), s.fromWater == TerrainType::WaterToDesert ? TerrainType::Desert : TerrainType::Forest);
        first = false;
    }
}

// Catalogues with too few pieces of a kind still give scenarios that can be walked.
TEST_F(ScenarioManagerTest, NeverBuildsAnEmptyScenario) {
    struct Case { const char* what; Catalogue catalogue; TerrainType borrowedFor; };
    Catalogue noDesert;
    noDesert.desertStraight = noDesert.desertLeft = noDesert.desertRight = 0;
    Catalogue fewDesert;
    // Three pieces in all, with no left corner among them.
    fewDesert.desertStraight = 2, fewDesert.desertLeft = 0, fewDesert.desertRight = 1;
    Catalogue twoWater;
    twoWater.waterStraight = 2, twoWater.waterLeft = twoWater.waterRight = 0;
    Catalogue noWater;
    noWater.waterStraight = noWater.waterLeft = noWater.waterRight = 0;
    Catalogue noTransitions;
    noTransitions.transitions = false;
    const Case cases[] = {{"no desert", noDesert, TerrainType::Desert},
                          {"three desert", fewDesert, TerrainType::Desert},
                          {"two water", twoWater, TerrainType::Water},
                          {"no water", noWater, TerrainType::Water},
                          {"no transitions", noTransitions, TerrainType::Water}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.catalogue);
        ASSERT_TRUE(landscape->IsReady());
        for (const auto* list : {&scenario->forestScenarios, &scenario->waterScenarios, &scenario->desertScenarios})
            for (const Scenario& s : *list) ASSERT_FALSE(s.empty());
        // Walk through several water and land stretches, laying every piece.
        auto& stats = game::Globals::gameStats;
        for (int i = 0; i < 400; ++i) {
            // The flag can fall only when i is 0, 37, 74 and so on, so water loops until the next
            // such pass.
            if (stats.isInBossMode && i % 37 == 0) stats.isInBossMode = false;
            EnterNewestPiece();
            ASSERT_TRUE(landscape->IsReady()) << "stalled at piece " << i;
            // One object cannot lie in two places, so even a catalogue with two pieces of a kind
            // must not give the same one twice running.
            ASSERT_NE(landscape->lastTerrain, landscape->currentTerrain);
        }
        // Every entry laid exactly one piece.
        EXPECT_EQ(landscape->LaidCount(), 400);
    }
}

} // namespace worldtest
