/*
 * Drives the in-run mission tracker without a game loop: the tests write the run's figures into
 * the shared Globals, then call the controller as a frame or an event would. Counted missions are
 * worked out in UpdateProgress from those figures, while spending, repairs, boss kills and start
 * power-ups go through handlers of their own. Results are read from the MissionManager the
 * controller points to, and from banners caught by the displayEvent callback. Because Globals
 * outlive each case, every case begins with FreshRun, before its controller is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/missions/InGameMissionController.h"
#include "game/missions/MissionCatalogue.h"
#include "game/missions/MissionManager.h"

using namespace game;

namespace {

// A tracker over one active mission of a type, with the run's figures set by each case.
struct Tracker {
    // The controller keeps a pointer to this member and the callback captures this, so a Tracker
    // must stay where it was built: a copy's controller would go on writing to the first one's
    // missions and banners. Declared first, missions also outlives the controller.
    MissionManager missions;
    InGameMissionController controller;
    std::vector<std::pair<std::string, EventDisplayType>> banners;
    Tracker(MissionType type, int target, int stored) {
        missions.missionList = {Mission(type, target, MissionCatalogue::IsPermanent(type))};
        missions.missionList[0].currentCount = stored;
        missions.activeMissionList = {0};
        // With the daily hunt open, a boss kill would add a banner of its own and upset the cases
        // that expect exactly one.
        missions.dailyMission.isActive = false;
        controller.missionManager = &missions;
        controller.displayEvent = [this](const std::string& text, EventDisplayType kind) {
            banners.emplace_back(text, kind);
        };
        // Called last, once the stored count, the mission list and the callback are all in place.
        controller.Start();
    }
    const Mission& mission() const { return missions.missionList[0]; }
};

// Health starts at its maximum because anything less counts as damage: 99 of 100 is enough to
// spoil a no-damage mission. Replacing the whole GameStats also clears the start power-up flags,
// so none carries over from an earlier row.
void FreshRun() {
    Globals::gameStats = GameStats{};
    Globals::selectedPlane = SelectedPlane{};
    Globals::selectedPlane.isAlive = true;
    Globals::selectedPlane.maxHealth = Globals::selectedPlane.currentHealth = 100;
    Globals::gameState = GameState::Playing;
}

} // namespace

// Every counted type against scripted figures of a run: the count the pass writes, and whether
// the mission completes (once, with one banner).
TEST(InGameMissionController, CountsEachTypeFromTheRunsFigures) {
    using T = MissionType;
    // Totals add the run to the stored count and drop the fraction: 20 stored miles and 5.7 flown
    // make 25. In-a-run types ignore what was stored, so 900 stored and a score of 1499.99 give
    // 1499. Spoiled missions fall back to 0 even with progress stored. The run member is a plain
    // function pointer, so its lambdas cannot capture; all they change comes in through the two
    // references.
    struct Case {
        const char* what;
        T type;
        int target, stored;
        void (*run)(GameStats&, SelectedPlane&);
        int count;
        bool done;
    } cases[] = {
        {"score adds to the stored", T::ScoreXPoints, 8000, 7000, [](GameStats& g, SelectedPlane&) { g.score = 1000.9f; }, 8000, true},
        {"score in a run", T::ScoreXPointsInARun, 1500, 900, [](GameStats& g, SelectedPlane&) { g.score = 1499.99f; }, 1499, false},
        {"coins total", T::CollectXCoins, 250, 200, [](GameStats& g, SelectedPlane&) { g.pickedCoin = 49; }, 249, false},
        {"coins in a run", T::CollectXCoinsInARun, 80, 0, [](GameStats& g, SelectedPlane&) { g.pickedCoin = 80; }, 80, true},
        {"gems total", T::CollectXGems, 3, 2, [](GameStats& g, SelectedPlane&) { g.pickedGem = 1; }, 3, true},
        {"a gem", T::CollectAGem, 1, 0, [](GameStats& g, SelectedPlane&) { g.pickedGem = 1; }, 1, true},
        {"gems in a run", T::CollectXGemsInARun, 2, 0, [](GameStats& g, SelectedPlane&) { g.pickedGem = 1; }, 1, false},
        {"power-ups total", T::CollectXPowerUps, 8, 5, [](GameStats& g, SelectedPlane&) { g.pickedPowerUp = 3; }, 8, true},
        {"power-ups in a run", T::CollectXPowerUpsInARun, 2, 0, [](GameStats& g, SelectedPlane&) { g.pickedPowerUp = 1; }, 1, false},
        {"miles total", T::FlyXMiles, 25, 20, [](GameStats& g, SelectedPlane&) { g.flyDistance = 5.7f; }, 25, true},
        {"miles in a run", T::FlyXMilesInARun, 10, 3, [](GameStats& g, SelectedPlane&) { g.flyDistance = 9.99f; }, 9, false},
        {"no coin yet", T::DontCollectCoinInXMiles, 4, 0, [](GameStats& g, SelectedPlane&) { g.flyDistance = 4.2f; }, 4, true},
        {"a coin spoils it", T::DontCollectCoinInXMiles, 4, 3, [](GameStats& g, SelectedPlane&) { g.flyDistance = 5; g.pickedCoin = 1; }, 0, false},
        {"no damage", T::DontTakeDamageInXMiles, 3, 0, [](GameStats& g, SelectedPlane&) { g.flyDistance = 3; }, 3, true},
        {"damage spoils it", T::DontTakeDamageInXMiles, 3, 2, [](GameStats& g, SelectedPlane& p) { g.flyDistance = 4; p.currentHealth = 99; }, 0, false},
        {"a revive spoils it", T::DontTakeDamageInXMiles, 3, 2, [](GameStats& g, SelectedPlane&) { g.flyDistance = 4; g.usedSaveMeCount = 1; }, 0, false},
        {"high altitude", T::FlyAtHighAltitudeForXMiles, 5, 4, [](GameStats& g, SelectedPlane&) { g.highAltitudeFlyDistance = 1.5f; }, 5, true},
        {"low altitude", T::FlyAtLowAltitudeForXMiles, 10, 1, [](GameStats& g, SelectedPlane&) { g.lowAltitudeFlyDistance = 8.9f; }, 9, false},
        {"magnet coins", T::CollectXCoinsWithCoinMagnet, 100, 90, [](GameStats& g, SelectedPlane&) { g.pickedCoinWithCoinMagnet = 10; }, 100, true},
        {"rocks while invulnerable", T::HitXRocksWhileInvulnerable, 5, 4, [](GameStats& g, SelectedPlane&) { g.rocksHitWhileInvulnerable = 1; }, 5, true},
        {"drunk miles", T::FlyXMilesWhileDrunk, 3, 1, [](GameStats& g, SelectedPlane&) { g.drunkFlyDistance = 1.9f; }, 2, false},
        {"bosses", T::KillXBosses, 3, 2, [](GameStats& g, SelectedPlane&) { g.killedBossCount = 1; }, 3, true},
        {"event types keep their count", T::SpendXCoins, 2000, 1500, [](GameStats& g, SelectedPlane&) { g.score = 5000; }, 1500, false},
        {"an event count already there completes", T::SpendXCoins, 2000, 2000, [](GameStats&, SelectedPlane&) {}, 2000, true},
        {"the placeholder never completes", T::NoMission, 1, 0, [](GameStats& g, SelectedPlane&) { g.score = 1e6f; }, 0, false},
    };
    for (const Case& c : cases) {
        FreshRun();
        Tracker t(c.type, c.target, c.stored);
        // The figures change after the Tracker has started its controller, as they would during a
        // run.
        c.run(Globals::gameStats, Globals::selectedPlane);
        // Two passes must give the same answer as one. With 200 coins stored and 49 picked up, the
        // count stays 249 after the second pass; adding to the current count each frame would make
        // it 298.
        t.controller.UpdateProgress();
        t.controller.UpdateProgress(); // a later frame: a completed mission is skipped
        // For a finished mission the target is compared and the row's count is not used.
        EXPECT_EQ(t.mission().currentCount, c.done ? c.target : c.count) << c.what;
        EXPECT_EQ(t.mission().isCompleted, c.done) << c.what;
        EXPECT_EQ(t.banners.size(), c.done ? 1u : 0u) << c.what;
        if (c.done) {
            EXPECT_EQ(t.banners[0].second, EventDisplayType::MissionEvent);
        }
    }
}

// The low-health count runs from the mile health first fell below a fifth, revive or not.
TEST(InGameMissionController, LowHealthMilesAndNothingCountedWhileHeld) {
    FreshRun();
    Tracker t(MissionType::HealthBelow20PercentForXMilesInARun, 6, 0);
    // These ten miles are flown at full health and must not count; they become the starting mark
    // once health drops.
    Globals::gameStats.flyDistance = 10;
    t.controller.UpdateProgress();
    EXPECT_EQ(t.mission().currentCount, 0);
    // 19 of 100 is just under a fifth. The pass that follows must run while health is still low,
    // as this is where mile 10 is noted.
    Globals::selectedPlane.currentHealth = 19;
    t.controller.UpdateProgress();
    Globals::selectedPlane.currentHealth = 100; // revived to full health
    // 15.9 less the mark of 10 is 5.9, which counts as 5, one short of the target.
    Globals::gameStats.flyDistance = 15.9f;
    t.controller.UpdateProgress();
    EXPECT_EQ(t.mission().currentCount, 5);
    // At 30 miles the count would be 20, well past the target of 6, so a pass that slipped through
    // in any of these states would show at once.
    for (GameState held : {GameState::Paused, GameState::Countdown, GameState::Over}) {
        Globals::gameState = held;
        Globals::gameStats.flyDistance = 30;
        t.controller.UpdateProgress();
        EXPECT_EQ(t.mission().currentCount, 5) << "nothing counts while the run is held";
    }
    Globals::gameState = GameState::Playing;
    Globals::selectedPlane.isAlive = false;
    t.controller.UpdateProgress();
    EXPECT_EQ(t.mission().currentCount, 5) << "nor after death";
    Globals::selectedPlane.isAlive = true;
    // 16 less 10 reaches the target exactly, which also shows that the mark at mile 10 outlived
    // the held states and the death.
    Globals::gameStats.flyDistance = 16;
    t.controller.UpdateProgress();
    EXPECT_TRUE(t.mission().isCompleted);
}

TEST(InGameMissionController, EventsCompleteTheirMissions) {
    using T = MissionType;
    // Most rows expect the handler itself to write the count and complete the mission. The two
    // revive rows call UpdateProgress afterwards, and their counts are checked after that pass:
    // two revives give 2 in a run, and one on top of 3 stored gives 4. Start power-ups are read
    // from flags in gameStats when CheckStartPowerUps is called, so each row sets its flag first;
    // the score booster row sets none and must stay at 0.
    struct Case {
        const char* what;
        T type;
        int target, stored;
        void (*event)(InGameMissionController&);
        int count;
        bool done;
    } cases[] = {
        {"revives in a run", T::UseXResurrectionsInARun, 2, 0, [](InGameMissionController& c) { c.HandleResurrectionUse(); c.HandleResurrectionUse(); c.UpdateProgress(); }, 2, true},
        {"revives in total", T::UseXResurrections, 5, 3, [](InGameMissionController& c) { c.HandleResurrectionUse(); c.UpdateProgress(); }, 4, false},
        {"coins spent", T::SpendXCoins, 2000, 1800, [](InGameMissionController& c) { c.HandleCoinsSpent(200); }, 2000, true},
        {"repair", T::RepairThePlane, 1, 0, [](InGameMissionController& c) { c.HandleRepair(); }, 1, true},
        {"new best", T::BeatYourOwnScore, 1, 0, [](InGameMissionController& c) { c.HandleBeatOwnScore(); }, 1, true},
        {"a boss", T::KillABoss, 1, 0, [](InGameMissionController& c) { c.HandleBossKill(); }, 1, true},
        {"head start", T::UseHeadStartInARun, 1, 0, [](InGameMissionController& c) { Globals::gameStats.startedWithHeadStart = true; c.CheckStartPowerUps(); }, 1, true},
        {"head starts", T::UseXHeadStarts, 3, 1, [](InGameMissionController& c) { Globals::gameStats.startedWithHeadStart = true; c.CheckStartPowerUps(); }, 2, false},
        {"score booster", T::UseScoreBoosterInARun, 1, 0, [](InGameMissionController& c) { c.CheckStartPowerUps(); }, 0, false},
        {"score boosters", T::UseXScoreBoosters, 3, 2, [](InGameMissionController& c) { Globals::gameStats.startedWithScoreBooster = true; c.CheckStartPowerUps(); }, 3, true},
        {"double coins", T::UseDoubleCoinsInARun, 1, 0, [](InGameMissionController& c) { Globals::gameStats.startedWithDoubleCoins = true; c.CheckStartPowerUps(); }, 1, true},
        {"doubles", T::UseXDoubleCoins, 3, 0, [](InGameMissionController& c) { Globals::gameStats.startedWithDoubleCoins = true; c.CheckStartPowerUps(); }, 1, false},
        {"no power-down", T::UseNoPowerDownInARun, 1, 0, [](InGameMissionController& c) { Globals::gameStats.startedWithNoPowerDown = true; c.CheckStartPowerUps(); }, 1, true},
        {"no power-downs", T::UseXNoPowerDowns, 3, 2, [](InGameMissionController& c) { Globals::gameStats.startedWithNoPowerDown = true; c.CheckStartPowerUps(); }, 3, true},
        {"another type ignores the spend", T::FlyXMiles, 25, 3, [](InGameMissionController& c) { c.HandleCoinsSpent(500); c.HandleRepair(); c.HandleBossKill(); }, 3, false},
    };
    for (const Case& c : cases) {
        FreshRun();
        Tracker t(c.type, c.target, c.stored);
        c.event(t.controller);
        EXPECT_EQ(t.mission().currentCount, c.done ? c.target : c.count) << c.what;
        EXPECT_EQ(t.mission().isCompleted, c.done) << c.what;
        EXPECT_EQ(t.banners.size(), c.done ? 1u : 0u) << c.what;
    }
}

// Only the first open spending mission counts the coins; the daily hunt closes with one banner
// (which pays it), and a second boss shows no second daily banner.
TEST(InGameMissionController, FirstSpendingMissionAndTheDailyHunt) {
    FreshRun();
    MissionManager missions;
    missions.missionList = {Mission(MissionType::SpendXCoins, 2000, true), Mission(MissionType::SpendXCoins, 5000, true),
                            Mission(MissionType::FlyXMiles, 25, true)};
    // The order here decides which spending mission comes first. Both are open, so the 500 coins
    // must go to slot 0 alone.
    missions.activeMissionList = {0, 1, 2};
    missions.dailyMission.isActive = true;
    missions.dailyMission.currentDay = 3;
    InGameMissionController controller;
    controller.missionManager = &missions;
    std::vector<EventDisplayType> banners;
    controller.displayEvent = [&](const std::string&, EventDisplayType kind) { banners.push_back(kind); };
    controller.Start();
    controller.HandleCoinsSpent(500);
    EXPECT_EQ(missions.missionList[0].currentCount, 500);
    EXPECT_EQ(missions.missionList[1].currentCount, 0);
    // The first kill closes the hunt, so the second finds it inactive and must neither show a
    // banner nor pay again.
    controller.HandleBossKill();
    controller.HandleBossKill();
    EXPECT_FALSE(missions.dailyMission.isActive);
    // None of the three missions reaches its target here (500 of 2000 coins, for one), so the
    // single banner can only be the daily one. ASSERT guards the index on the next line.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0], EventDisplayType::DailyEvent);
    EXPECT_EQ(missions.dailyRewardsPaid, 1);
}
