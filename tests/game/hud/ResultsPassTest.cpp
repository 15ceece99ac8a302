// The results pass in a real run: what it earns is on disc before the first animation, so a
// player who kills the app mid-animation keeps it all; the pass holds Home and Restart until its
// awards are closed, and the back key closes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/hud/MissionGUIManager.h"
#include "game/hud/PanelShaker.h"
#include "game/hud/Sparkles.h"
#include "game/hud/RunFixture.h"
#include "game/missions/MissionManager.h"

namespace {

class ResultsPass : public hudtest::RunFixture {
protected:
    std::string ProfileDir() const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(HEDGEHOP_BINARY_DIR) + "/test-profiles/hud-" + info->test_suite_name() + "-" + info->name();
    }
    // What another process reads from the profile on disc now.
    std::string OnDisc(const char* name) {
        std::string command = std::string(HEDGEHOP_PREFS_EXE) + " get '" + ProfileDir() + "' " + name + " 2>/dev/null";
        std::string out;
        if (FILE* p = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
            ::pclose(p);
        }
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    game::MissionGUIManager* results() { return session->World().FindObjectOfType<game::MissionGUIManager>(); }
};

TEST_F(ResultsPass, AKillMidAnimationLosesNothing) {
    game::PlayerStats& stats = game::Globals::playerStats;
    stats.level = 2;
    stats.experience = 7990;
    stats.totalCoins = 100;
    auto* missions = game::MissionManager::Find(session->World());
    ASSERT_TRUE(missions);
    missions->Complete(*missions->ActiveMission(1));
    Frames(20);
    Die();
    ASSERT_TRUE(Press("btnSaveMeSkip"));
    ASSERT_TRUE(FramesUntil([&] { return menu()->isGameOverShown; }, 300));
    Frames(5);
    ASSERT_TRUE(results()->isPassRunning);
    EXPECT_FALSE(menu()->btnPopupMenuHome->isEnabled);
    EXPECT_FALSE(menu()->btnPopupMenuRestart->isEnabled);
    // Killed here: the disc already holds level 3, rank 1, both awards and the new slot.
    const int coins = stats.totalCoins;
    EXPECT_EQ(coins, 100 + static_cast<int>(game::Globals::gameStats.pickedCoin) + 600 + 500);
    EXPECT_EQ(OnDisc("level"), "3");
    EXPECT_EQ(OnDisc("experience"), "0");
    EXPECT_EQ(OnDisc("rank"), "1");
    EXPECT_EQ(OnDisc("scoreMultiplier"), "11");
    EXPECT_EQ(OnDisc("totalCoins"), std::to_string(coins));
    EXPECT_EQ(OnDisc("totalGems"), std::to_string(stats.totalGems));
    EXPECT_EQ(OnDisc("activeMission2Index"), "4");
    EXPECT_EQ(OnDisc("activeMission2IsCompleted"), "False");

    // Left to run, the pass shows the awards, each landing with sparkles and a shake; the back
    // key closes each once it has landed.
    game::Sparkles* sparkles = results()->sparkles;
    ASSERT_TRUE(sparkles);
    ASSERT_TRUE(FramesUntil([&] { return results()->levelAwardIn; }, 900));
    const int burstsAtLevel = sparkles->PlayCount();
    EXPECT_GE(burstsAtLevel, 1);
    Frames(60);
    PressBack();
    ASSERT_TRUE(FramesUntil([&] { return results()->panelShaker->IsShaking(); }, 900)) << "the rank lands";
    ASSERT_TRUE(FramesUntil([&] { return results()->rankAwardIn; }, 900));
    EXPECT_GT(sparkles->PlayCount(), burstsAtLevel);
    EXPECT_FALSE(menu()->btnPopupMenuHome->isEnabled) << "held until the last award is closed";
    Frames(60);
    PressBack();
    ASSERT_TRUE(FramesUntil([&] { return !results()->isPassRunning; }, 120));
    EXPECT_TRUE(menu()->btnPopupMenuHome->isEnabled);
    EXPECT_TRUE(menu()->btnPopupMenuRestart->isEnabled);
    EXPECT_EQ(stats.totalCoins, coins) << "the animations pay nothing more";
}

} // namespace
