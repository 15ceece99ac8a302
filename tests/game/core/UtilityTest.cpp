/*
 * Pins the numbers behind costs, rewards, difficulty and distances, then the pause and
 * scene-loading helpers. Many formulas take part of their input from the static records in
 * Globals, so those tests write a record first and call Utility afterwards. The fixture puts the
 * changed records back, because they outlive a single test. Scene loading also passes its target
 * through Globals, where the loading scene's builder reads it during a world step.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"

using game::Globals;
using game::Utility;

namespace {

// Formulas read the selected plane and the profile; each test starts from a known state.
class UtilityFormulas : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPlane = Globals::selectedPlane.index;
        savedRepair = Globals::playerStats.cheaperRepairUpgradeCount;
        savedDifficulty = Globals::gameStats.selectedDifficulty;
        // Only the repair discount needs zeroing here; the tests that depend on the plane or the
        // difficulty set those themselves.
        Globals::playerStats.cheaperRepairUpgradeCount = 0;
    }
    void TearDown() override {
        Globals::selectedPlane.index = savedPlane;
        Globals::playerStats.cheaperRepairUpgradeCount = savedRepair;
        Globals::gameStats.selectedDifficulty = savedDifficulty;
    }
    int savedPlane = 0, savedRepair = 0, savedDifficulty = 0;
};

// The price is 500 shifted left by the upgrades bought, taken as the plane's upgrade count minus
// the steps of 10 still missing. For plane 0 at 70 of 100, 3 steps are missing, 4 - 3 = 1 is
// bought, and 500 << 1 gives 1000.
TEST_F(UtilityFormulas, UpgradeCostDoublesWithEachUpgradeBought) {
    struct Case {
        int plane, startVal, maxVal, cost;
    } cases[] = {
        {0, 60, 100, 500},   // upgradeCounts 4, 40 below the cap: nothing bought yet
        {0, 70, 100, 1000},  // 30 below
        {0, 100, 100, 8000}, // at the cap
        {0, 65, 100, 1000},  // a part-step gap truncates toward the cap
        {0, 0, 100, 500},    // more room than the table: never below the base price
        {14, 200, 300, 500}, // upgradeCounts 10
        {14, 300, 300, 512000},
        {14, 310, 300, 512000 * 2},               // damaged: above the cap keeps doubling
        {14, 2000000000, -2000000000, 500 << 21}, // and never overflows
    };
    // The last case has a gap of -4,000,000,000, which does not fit a 32-bit int, so the
    // subtraction needs a wider type. The shift stops at 21, which keeps the price at
    // 1,048,576,000.
    for (const Case& c : cases) {
        Globals::selectedPlane.index = c.plane;
        EXPECT_EQ(Utility::CalculateUpgradeCost(c.startVal, c.maxVal), c.cost)
            << "plane " << c.plane << " " << c.startVal << "/" << c.maxVal;
    }
}

// The expected cost is missing armor * coefficient * percent / 300, truncated, where a
// cheaper-repair level takes 5 points off 100 percent. Eight levels leave 60, so 200 missing at
// coefficient 18 cost 60 * 18 * 200 / 300 = 720.
TEST_F(UtilityFormulas, RepairCostFollowsCoefficientAndCheaperRepair) {
    struct Case {
        int plane, cheaper, current, start, cost;
    } cases[] = {
        {0, 0, 100, 100, 0},   {0, 0, 40, 100, 20}, // coefficient 1, 60 missing
        {0, 0, 99, 100, 0},                         // 0.33 truncates to 0
        {5, 0, 0, 100, 333},                        // coefficient 10: 100 * 1000 / 300
        {5, 5, 0, 100, 250},                        // five cheaper-repair levels: 75 %
        {14, 8, 50, 250, 720},                      // 60 * 18 * 200 / 300
        {3, 0, 120, 100, 0},                        // armor above capacity costs nothing, no refund
    };
    for (const Case& c : cases) {
        Globals::selectedPlane.index = c.plane;
        Globals::playerStats.cheaperRepairUpgradeCount = c.cheaper;
        EXPECT_EQ(Utility::CalculateRepairCost(c.current, c.start), c.cost)
            << "plane " << c.plane << " cheaper " << c.cheaper << " " << c.current << "/" << c.start;
    }
}

TEST_F(UtilityFormulas, PlaneCostReadsTableAndSurvivesBadIndex) {
    for (int i = 0; i < Utility::kPlaneCount; ++i) {
        Globals::selectedPlane.index = i;
        EXPECT_EQ(Utility::CalculatePlaneCost(), Utility::planeCosts[i]);
    }
    // An index passed as an argument replaces the selected plane and is clamped to the ends of the
    // table.
    EXPECT_EQ(Utility::CalculatePlaneCost(-3), Utility::planeCosts.front());
    EXPECT_EQ(Utility::CalculatePlaneCost(99), Utility::planeCosts.back());
    Globals::selectedPlane.index = 40;
    EXPECT_EQ(Utility::CalculateUpgradeCost(100, 100), 500 << 10); // last plane's table entry
}

// The shop price doubles from 500 per level, so level 8 costs 500 * 256 = 128000, and a negative
// level counts as 0. Rank gems do not simply equal the rank: 3 gives 3, but 7 gives 5.
TEST(UtilityRewards, ShopLevelRankAndExperienceFormulas) {
    struct Case {
        int (*formula)(int);
        int input, expected;
        const char* what;
    } cases[] = {
        {Utility::CalculateShopUgradeCost, 0, 500, "shop 0"},
        {Utility::CalculateShopUgradeCost, -1, 500, "shop -1"},
        {Utility::CalculateShopUgradeCost, 3, 4000, "shop 3"},
        {Utility::CalculateShopUgradeCost, 8, 128000, "shop 8"},
        {Utility::CalculateLevelAwardCoin, 1, 400, "level award 1"},
        {Utility::CalculateLevelAwardCoin, 10, 1300, "level award 10"},
        {Utility::CalculateRankAwardCoin, 3, 1500, "rank coins 3"},
        {Utility::CalculateRankAwardGem, 3, 3, "rank gems 3"},
        {Utility::CalculateRankAwardGem, 7, 5, "rank gems 7"},
        {Utility::CalculateExpToNextLevel, 1, 4000, "exp 1"},
        {Utility::CalculateExpToNextLevel, 2, 8000, "exp 2"},
        {Utility::CalculateExpToNextLevel, 10, 76000, "exp 10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.formula(c.input), c.expected) << c.what;
}

// Uses beyond the last entry keep its price of 60, and a negative count takes the first price, 1.
TEST(UtilityRewards, SaveMePriceClampsToTable) {
    struct Case {
        int used, price;
    } cases[] = {{0, 1}, {1, 2}, {4, 12}, {8, 60}, {9, 60}, {1000, 60}, {-1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Utility::CalculateSaveMePrice(c.used), c.price) << c.used;
}

// The choice is clamped to 0..3 before the lookup, so -2 reads as 0 and 9 as 3. The start
// difficulty is 12 times the clamped value.
TEST_F(UtilityFormulas, DifficultyTablesClampTheChosenDifficulty) {
    struct Case {
        int selected;
        float damage, score;
        int start;
    } cases[] = {
        {0, 0.8f, 0.6f, 0},  {1, 1.2f, 1.6f, 12}, {2, 1.6f, 4.0f, 24},
        {3, 2.2f, 8.0f, 36}, {-2, 0.8f, 0.6f, 0}, {9, 2.2f, 8.0f, 36},
    };
    for (const Case& c : cases) {
        Globals::gameStats.selectedDifficulty = c.selected;
        EXPECT_FLOAT_EQ(Utility::GetDamageCoeffByDifficulty(), c.damage) << c.selected;
        EXPECT_FLOAT_EQ(Utility::GetScoreCoeffByDifficulty(), c.score) << c.selected;
        EXPECT_EQ(Utility::GetStartDifficultyByDifficulty(), c.start) << c.selected;
    }
}

// The offset from a to b is (3, -4, 12); the horizontal form drops the y part, 16.
TEST(UtilityGeometry, SquaredDistances) {
    const engine::Vector3 a{1, 2, 3}, b{4, -2, 15};
    EXPECT_FLOAT_EQ(Utility::DistSquare(a, b), 9 + 16 + 144);
    EXPECT_FLOAT_EQ(Utility::DistSquareHorizontal(a, b), 9 + 144);
    EXPECT_FLOAT_EQ(Utility::DistSquare(a, a), 0);
}

TEST(UtilityTime, PauseKeepsTimeCrawlingAndResumeRestoresIt) {
    Utility::PauseGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1e-7f);
    // A scale of exactly 0 would stop scaled time altogether.
    EXPECT_GT(engine::Time::timeScale, 0);
    // timeScale is static, so resuming also keeps the pause from reaching later tests.
    Utility::ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST(UtilityScenes, LoadSceneGoesThroughTheLoadingScene) {
    engine::World world;
    std::string seenTarget;
    // Starts as true so that the false expected below can only come from the scene builder having
    // run.
    bool seenHint = true;
    world.RegisterScene("loadingScene", [&](engine::World&) {
        seenTarget = Globals::sceneToBeLoaded;
        seenHint = Globals::showHintOnLoading;
    });
    Utility::StartGame();
    // The request only marks the scene as pending; the switch happens in the next Step.
    EXPECT_EQ(world.PendingSceneName(), "loadingScene");
    world.Step(0.02f);
    EXPECT_EQ(world.ActiveSceneName(), "loadingScene");
    EXPECT_EQ(seenTarget, "gameScene");
    EXPECT_FALSE(seenHint);

    // Asking again while the loading scene is active must rebuild it, or the builder would not see
    // the new target.
    Utility::LoadScene("menuScene", true);
    world.Step(0.02f);
    EXPECT_EQ(seenTarget, "menuScene");
    EXPECT_TRUE(seenHint);
}

} // namespace
