#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/services/AdStandIn.h"
#include "engine/services/ServiceStandIns.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/hud/InGameMenuManager.h"
#include "game/hud/MissionGUIManager.h"
#include "game/hud/RunFixture.h"
#include "game/menu/MessageBoxManager.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxVideoManager.h"

using engine::ServiceOutcome;
using engine::ServiceStandIns;
using game::GameState;
using game::Globals;
using game::NxAdmobManager;
using game::NxVideoManager;
using game::VideoAdLocation;

namespace {

constexpr int kSecond = 60;

class RewardedVideoRun : public hudtest::RunFixture {
  protected:
    bool WaitForVideo() {
        return FramesUntil([] { return NxVideoManager::IsAdAvailable(); }, 2 * kSecond);
    }
    // The player watches the video on screen to its end (or not) and closes it.
    void CloseVideo(bool watchToTheEnd) {
        engine::AdStandIn& ads = NxAdmobManager::StandIn();
        if (watchToTheEnd) FramesUntil([&] { return ads.IsRewardEarned(); }, 7 * kSecond);
        else Frames(kSecond);
        if (ads.IsShowing()) {
            EXPECT_TRUE(Press("btnAdClose"));
        }
    }
};

// The free revive: however its video ends, the offer goes on and the run is never left paused;
// only a video watched to its end revives, and it revives once.
TEST_F(RewardedVideoRun, EveryEndOfTheReviveVideoReachesTheOffer) {
    struct Case {
        const char* what;
        ServiceOutcome outcome;
        bool watchToTheEnd;
        bool revived;
    };
    const Case cases[] = {
        {"watched to the end", ServiceOutcome::Success, true, true},
        {"closed by the player", ServiceOutcome::Success, false, false},
        {"closed early", ServiceOutcome::Closed, false, false},
        {"skipped", ServiceOutcome::Skipped, false, false},
        {"failed to show", ServiceOutcome::Fail, false, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!first) StartRun();
        first = false;
        ServiceStandIns::SetOutcome(ServiceStandIns::kVideo, c.outcome);
        ASSERT_TRUE(WaitForVideo());
        Globals::playerStats.totalGems = 0;
        Die();
        ASSERT_TRUE(Shown("btnSaveMeForFree"));
        ASSERT_TRUE(Press("btnSaveMeForFree"));
        if (c.outcome != ServiceOutcome::Fail) {
            EXPECT_LT(engine::Time::timeScale, 0.001f) << "the offer's clock waits for the video";
            EXPECT_TRUE(Shown("panelAd"));
        }
        CloseVideo(c.watchToTheEnd);
        ASSERT_TRUE(FramesUntil([&] { return Globals::gameState == GameState::Playing || menu()->isGameOverShown; },
                                8 * kSecond));
        EXPECT_EQ(Globals::selectedPlane.isAlive, c.revived);
        EXPECT_EQ(Globals::gameStats.usedSaveMeCount, c.revived ? 1 : 0);
        EXPECT_EQ(menu()->isGameOverShown, !c.revived);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << "never left paused";
        EXPECT_EQ(Globals::playerStats.totalGems, 0) << "a free revive";
        // A stray second end of a video is not a second revive.
        Globals::videoAdLocation = VideoAdLocation::Resurrection;
        NxVideoManager::OnVideoCompleted();
        Frames(2);
        EXPECT_EQ(Globals::gameStats.usedSaveMeCount, c.revived ? 1 : 0);
    }
}

// The results' offer pays 500 coins once, for a video it asked for and watched to the end; a
// video of another screen pays it nothing.
TEST_F(RewardedVideoRun, TheResultsVideoPaysOnceAndOnlyForItself) {
    ASSERT_TRUE(WaitForVideo());
    Globals::gamesPlayed = 3; // the offer comes every third game
    Globals::gameStats.usedSaveMeCount = 1; // no revive offer left: straight to the results
    Die();
    ASSERT_TRUE(FramesUntil([&] { return Shown("btnTiredWatch"); }, 20 * kSecond));
    game::MissionGUIManager* results = menu()->missionGUIManager;
    ASSERT_NE(results, nullptr);
    const long long coins = Globals::playerStats.totalCoins;
    struct Step {
        const char* what;
        VideoAdLocation location; // where a video already ended says it came from
        bool pressWatch, watchToTheEnd;
        long long paid;
    };
    const Step steps[] = {
        {"the revive's video", VideoAdLocation::Resurrection, false, false, 0},
        {"the menu's video", VideoAdLocation::Menu, false, false, 0},
        {"watched, closed early", VideoAdLocation::GameOver, true, false, 0},
        {"watched to the end", VideoAdLocation::GameOver, true, true, 500},
        {"a second end", VideoAdLocation::GameOver, false, false, 500},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.pressWatch) {
            ASSERT_TRUE(WaitForVideo());
            ASSERT_TRUE(Press("btnTiredWatch"));
            CloseVideo(s.watchToTheEnd);
            Frames(kSecond);
        } else {
            Globals::videoAdLocation = s.location;
            NxVideoManager::OnVideoCompleted();
            Frames(2);
        }
        EXPECT_EQ(Globals::playerStats.totalCoins - coins, s.paid);
        // The box that tells the player what came (coins, or why none) is read and closed.
        if (auto* box = session->World().FindObjectOfType<game::MessageBoxManager>(); box && box->IsActive())
            Press(game::MessageBoxManager::kOkButtonName);
        Frames(kSecond);
    }
    // The run's summary counts what the player saw: two videos shown, one rewarded.
    const auto summary = nlohmann::json::parse(session->SummaryJson());
    EXPECT_EQ(summary["services"]["videos"]["shown"], 2);
    EXPECT_EQ(summary["services"]["videos"]["rewarded"], 1);
}

} // namespace
