#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Application.h"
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
    // A case of a table: a fresh run (the fixture's for the first), the video's outcome set, one
    // loaded, and no gems to revive with.
    bool NextRun(ServiceOutcome outcome) {
        if (!firstRun) StartRun();
        firstRun = false;
        ServiceStandIns::SetOutcome(ServiceStandIns::kVideo, outcome);
        Globals::playerStats.totalGems = 0;
        return WaitForVideo();
    }
    bool firstRun = true;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(NextRun(c.outcome));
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

// A full-screen ad pauses the app as the platform does while another view covers it: no game
// time passes, the sound is silent, the back key and the game behind take nothing; however the
// ad ends, the app runs again and the run goes on where it should, never resumed under the ad
// and never left held after it.
TEST_F(RewardedVideoRun, AFullScreenAdPausesTheAppUntilItEndsHoweverItEnds) {
    enum class Ad { ReviveVideo, InterstitialInFlight, InterstitialAtGameOver };
    struct Case {
        const char* what;
        Ad ad;
        ServiceOutcome outcome;
        bool watchToTheEnd;
        bool closeByBackKey; // the ad's close takes the back key; the game must not see it too
    };
    const Case cases[] = {
        {"revive video watched", Ad::ReviveVideo, ServiceOutcome::Success, true, false},
        {"revive video closed by the player", Ad::ReviveVideo, ServiceOutcome::Success, false, false},
        {"revive video closed by the back key", Ad::ReviveVideo, ServiceOutcome::Success, false, true},
        {"revive video closed early", Ad::ReviveVideo, ServiceOutcome::Closed, false, false},
        {"revive video skipped", Ad::ReviveVideo, ServiceOutcome::Skipped, false, false},
        {"revive video failing to show", Ad::ReviveVideo, ServiceOutcome::Fail, false, false},
        {"interstitial over a run in flight", Ad::InterstitialInFlight, ServiceOutcome::Success, false, true},
        {"interstitial at game over", Ad::InterstitialAtGameOver, ServiceOutcome::Success, false, false},
    };
    engine::AdStandIn& ads = NxAdmobManager::StandIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(NextRun(c.outcome));
        ASSERT_TRUE(FramesUntil([] { return NxAdmobManager::HasCachedInsterstitial(); }, 2 * kSecond));
        if (c.ad == Ad::ReviveVideo) {
            Die();
            ASSERT_TRUE(Press("btnSaveMeForFree"));
        } else {
            if (c.ad == Ad::InterstitialAtGameOver) {
                Globals::gameStats.usedSaveMeCount = 1; // no revive offer: straight to the panel
                Die();
                ASSERT_TRUE(FramesUntil([&] { return menu()->isGameOverShown; }, 5 * kSecond));
            }
            NxAdmobManager::ShowInterstitial();
            Frames(1);
        }
        const GameState underTheAd = Globals::gameState;
        if (c.outcome == ServiceOutcome::Fail) {
            EXPECT_FALSE(engine::Application::IsCovered()) << "an ad that never showed pauses nothing";
        } else {
            ASSERT_TRUE(ads.IsShowing());
            EXPECT_TRUE(engine::Application::IsCovered());
            EXPECT_FLOAT_EQ(engine::Audio::Mixer().MasterGain(), 0) << "silent under the ad";
            if (c.ad == Ad::InterstitialInFlight) {
                EXPECT_EQ(underTheAd, GameState::Paused) << "the run is paused";
            }
            const float gameTime = engine::Time::time(), flown = Globals::gameStats.flyDistance;
            Frames(kSecond / 2);
            EXPECT_FLOAT_EQ(engine::Time::time(), gameTime) << "no game time passes under the ad";
            EXPECT_FLOAT_EQ(Globals::gameStats.flyDistance, flown);
            if (c.watchToTheEnd) FramesUntil([&] { return ads.IsRewardEarned(); }, 7 * kSecond);
            FramesUntil([&] { return ads.CanClose() || !ads.IsShowing(); }, 2 * kSecond);
            EXPECT_EQ(Globals::gameState, underTheAd) << "nothing of the game moved under the ad";
            if (ads.IsShowing()) {
                if (c.closeByBackKey) {
                    PressBack();
                } else {
                    EXPECT_TRUE(Press("btnAdClose"));
                }
            }
            Frames(1);
        }
        EXPECT_FALSE(ads.IsBusy());
        EXPECT_FALSE(engine::Application::IsCovered());
        EXPECT_FLOAT_EQ(engine::Audio::Mixer().MasterGain(), engine::AudioMixer::kDefaultMasterGain);
        EXPECT_FALSE(engine::Time::AppPaused());
        if (c.ad == Ad::InterstitialInFlight) {
            Frames(kSecond);
            EXPECT_EQ(Globals::gameState, GameState::Paused) << "the run waits for the player";
            ASSERT_TRUE(Press("btnPopupMenuClose"));
            EXPECT_TRUE(FramesUntil([] { return Globals::gameState == GameState::Playing; }, 4 * kSecond));
        }
        const float gameTime = engine::Time::time();
        Frames(kSecond);
        EXPECT_GT(engine::Time::time(), gameTime + 0.5f) << "time runs again after the ad";
        if (c.ad == Ad::ReviveVideo) {
            const bool revived = c.watchToTheEnd;
            EXPECT_TRUE(FramesUntil([&] { return revived ? Globals::gameState == GameState::Playing
                                                         : menu()->isGameOverShown; },
                                    8 * kSecond));
            EXPECT_EQ(Globals::selectedPlane.isAlive, revived);
            EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << "never left held";
        }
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
