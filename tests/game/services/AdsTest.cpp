#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/services/AdStandIn.h"
#include "engine/services/ServiceStandIns.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/menu/MenuGlobals.h"
#include "game/services/AdOrganizer.h"
#include "game/services/IAPProduct.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxVideoManager.h"
#include "game/services/PopupAddManager.h"
#include "game/services/PurchaseGrants.h"
#include "helpers/TempFolder.h"

using engine::AdKind;
using engine::ServiceOutcome;
using engine::ServiceStandIns;
using game::Globals;
using game::NxAdmobManager;
using game::NxVideoManager;

namespace {

constexpr float kStep = 0.01f;

// The ad wrapper as the main manager runs it: a world for the spacing component, the network
// brought up, the wrapper's frame stepped on real time.
class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.BeginBuild();
        world.EndBuild();
    }
    void StartAds() {
        NxVideoManager::Init();
        NxAdmobManager::Init(nullptr);
        Real(0.6f); // up, and the first video and interstitial loaded
    }
    // Real time for the wrapper alone.
    void Real(float seconds) {
        for (float t = 0; t < seconds - kStep / 2; t += kStep) NxAdmobManager::Update(kStep);
    }
    // Frames of the world at a time scale: game time for the spacing, real time for the ads.
    void Frames(float realSeconds, float timeScale) {
        engine::Time::timeScale = timeScale;
        for (float t = 0; t < realSeconds - 1.0f / 120; t += 1.0f / 60) {
            world.Step(1.0f / 60);
            NxAdmobManager::Update(1.0f / 60);
        }
        engine::Time::timeScale = 1;
    }
    engine::World world;
};

TEST_F(AdsTest, InterstitialsNeedMoreThanTwoMinutesOfRunningGameTimeBetweenThem) {
    struct Stretch {
        float realSeconds, timeScale;
    };
    constexpr float kPaused = 0.0000001f; // the pause's time scale
    struct Case {
        const char* what;
        std::vector<Stretch> stretches;
        bool canShow;
    };
    const Case cases[] = {
        {"119 s of play", {{119, 1}}, false},
        {"121 s of play", {{121, 1}}, true},
        {"ten paused minutes", {{600, kPaused}}, false},
        {"100 s, ten paused minutes, 19 s", {{100, 1}, {600, kPaused}, {19, 1}}, false},
        {"100 s, ten paused minutes, 21 s", {{100, 1}, {600, kPaused}, {21, 1}}, true},
        {"240 s at half speed", {{240, 0.5f}}, false},
        {"250 s at half speed", {{250, 0.5f}}, true},
    };
    for (const Case& c : cases) {
        game::AdOrganizer* organizer = game::AdOrganizer::Instance();
        ASSERT_NE(organizer, nullptr);
        organizer->ResetAdTimer();
        for (const Stretch& s : c.stretches) Frames(s.realSeconds, s.timeScale);
        EXPECT_EQ(organizer->CanShowAds(), c.canShow) << c.what << ": " << organizer->adTimer;
    }
    game::AdOrganizer* organizer = game::AdOrganizer::Instance();
    organizer->SetTimeBetweenAds(30);
    EXPECT_EQ(organizer->timeBetweenAds, 120) << "never below two minutes";
    organizer->SetTimeBetweenAds(200);
    EXPECT_EQ(organizer->timeBetweenAds, 200);
}

TEST_F(AdsTest, PopupAdShowsOnlyWhenEveryRuleAllows) {
    struct Case {
        const char* what;
        bool lowDevice, removeAds;
        int gamesPlayed;
        float spacing; // game seconds since the last one
        ServiceOutcome ads;
        bool shown;
        bool videoUp = false; // a rewarded video is on screen already
    };
    const Case cases[] = {
        {"all allowed", false, false, 1, 121, ServiceOutcome::Success, true},
        {"weak device", true, false, 1, 121, ServiceOutcome::Success, false},
        {"remove-ads owned", false, true, 1, 121, ServiceOutcome::Success, false},
        {"no run started yet", false, false, 0, 121, ServiceOutcome::Success, false},
        {"too soon", false, false, 3, 120, ServiceOutcome::Success, false},
        {"nothing loaded (no fill)", false, false, 3, 500, ServiceOutcome::NoFill, false},
        {"nothing loaded (error)", false, false, 3, 500, ServiceOutcome::Error, false},
        {"a video on screen", false, false, 3, 500, ServiceOutcome::Success, false, true},
    };
    for (const Case& c : cases) {
        NxAdmobManager::ResetClassState();
        NxVideoManager::ResetClassState();
        ServiceStandIns::SetOutcome(ServiceStandIns::kAds, c.ads);
        Globals::isCriticallyLowDevice = c.lowDevice;
        Globals::playerStats.hasPermanentRemoveAds = c.removeAds;
        Globals::gamesPlayed = c.gamesPlayed;
        Globals::playerActions.gamesPlayedAfterLastAd = 4;
        StartAds();
        game::AdOrganizer::Instance()->adTimer = c.spacing;
        if (c.videoUp) {
            ASSERT_TRUE(NxAdmobManager::IsVideoAvailable()) << c.what;
            NxAdmobManager::DisplayVideo();
        }
        EXPECT_EQ(game::PopupAddManager::ShowPopupAd(game::PopupAddType::InGameAd), c.shown) << c.what;
        EXPECT_EQ(NxAdmobManager::IsShowingAd(), c.shown || c.videoUp) << c.what;
        EXPECT_EQ(NxAdmobManager::IsShowingAd() && NxAdmobManager::StandIn().ShowingKind() == engine::AdKind::Interstitial, c.shown) << c.what;
        EXPECT_EQ(Globals::playerActions.gamesPlayedAfterLastAd, c.shown ? 0 : 4) << c.what;
        EXPECT_EQ(game::AdOrganizer::Instance()->adTimer, c.shown ? 0 : c.spacing) << "the spacing starts again once shown";
    }
    Globals::isCriticallyLowDevice = false;
}

TEST_F(AdsTest, TheFirstCheckStartsTheSpacingAndTheQuitBoxFreeGameLeavesIt) {
    Globals::gamesPlayed = 1;
    StartAds();
    ASSERT_TRUE(NxAdmobManager::HasCachedInsterstitial());
    EXPECT_FALSE(game::PopupAddManager::ShowPopupAd(game::PopupAddType::MenuAd)) << "the organizer is new";
    game::AdOrganizer::Instance()->adTimer = 50;
    // The free-game button shows the loaded interstitial without touching the spacing.
    NxAdmobManager::ShowInterstitial();
    EXPECT_TRUE(NxAdmobManager::IsShowingAd());
    EXPECT_EQ(game::AdOrganizer::Instance()->adTimer, 50);
}

// Real-time waits after each answer: a failed video load is tried again 0.6 s later, a closed
// video 0.1 s later, an interstitial 1.2 s after it is shown; a failed interstitial load waits
// for the next request.
TEST_F(AdsTest, RetryAndReloadTimers) {
    ServiceStandIns::SetOutcome(ServiceStandIns::kVideo, ServiceOutcome::NoFill);
    ServiceStandIns::SetOutcome(ServiceStandIns::kAds, ServiceOutcome::Error);
    NxVideoManager::Init();
    NxAdmobManager::Init(nullptr);
    engine::AdStandIn& ads = NxAdmobManager::StandIn();
    struct Mark {
        float at; // seconds since Init
        bool videoLoading, videoLoaded, interstitialLoading;
    };
    // Up at 0.2; loads answer 0.3 s after they start.
    const Mark failing[] = {
        {0.25f, true, false, true},  {0.55f, false, false, false}, {1.05f, false, false, false},
        {1.15f, true, false, false}, {1.45f, false, false, false}, {1.95f, false, false, false},
        {2.05f, true, false, false},
    };
    float now = 0;
    for (const Mark& m : failing) {
        Real(m.at - now);
        now = m.at;
        EXPECT_EQ(ads.IsLoading(AdKind::Rewarded), m.videoLoading) << now;
        EXPECT_EQ(ads.IsLoaded(AdKind::Rewarded), m.videoLoaded) << now;
        EXPECT_EQ(ads.IsLoading(AdKind::Interstitial), m.interstitialLoading) << now;
    }
    // The network fills again: the next retry brings a video.
    ServiceStandIns::SetOutcome(ServiceStandIns::kVideo, ServiceOutcome::Success);
    ServiceStandIns::SetOutcome(ServiceStandIns::kAds, ServiceOutcome::Success);
    Real(1.5f);
    ASSERT_TRUE(NxVideoManager::IsAdAvailable());
    EXPECT_FALSE(NxAdmobManager::HasCachedInsterstitial()) << "nobody asked again";

    // A video closed early: no video until the reload, 0.1 s later, has answered.
    NxVideoManager::DisplayAd();
    Real(1.0f);
    ads.Close();
    Real(kStep);
    EXPECT_FALSE(NxVideoManager::IsAdAvailable());
    Real(0.05f);
    EXPECT_FALSE(ads.IsLoading(AdKind::Rewarded));
    Real(0.1f);
    EXPECT_TRUE(ads.IsLoading(AdKind::Rewarded));
    Real(0.3f);
    EXPECT_TRUE(NxVideoManager::IsAdAvailable());

    // An interstitial shown is followed by a new load 1.2 s later.
    game::PopupAddManager::CacheAdmobInterstitial();
    Real(0.35f);
    ASSERT_TRUE(NxAdmobManager::HasCachedInsterstitial());
    NxAdmobManager::ShowInterstitial();
    Real(1.1f);
    EXPECT_FALSE(ads.IsLoading(AdKind::Interstitial));
    Real(0.15f);
    EXPECT_TRUE(ads.IsLoading(AdKind::Interstitial));
}

TEST_F(AdsTest, NoBannerOrInterstitialOnceRemoveAdsIsOwned) {
    testsupport::TempFolder profile("ads-remove");
    engine::PreferenceStore::Open(profile.Path());
    Globals::gamesPlayed = 3;
    Globals::playerStats.lifetimePlayCount = 5;
    StartAds();
    NxAdmobManager::ShowTopBanner(false);
    Real(0.4f);
    ASSERT_TRUE(NxAdmobManager::StandIn().IsBannerVisible());
    ASSERT_TRUE(NxAdmobManager::HasCachedInsterstitial());
    // The purchase takes the banner down at once, and the loaded interstitial is no longer one.
    game::PurchaseGrants::Grant(game::IAPProduct::RemoveAds);
    EXPECT_FALSE(NxAdmobManager::StandIn().IsBannerVisible());
    EXPECT_FALSE(NxAdmobManager::HasCachedInsterstitial());
    game::AdOrganizer::Instance()->adTimer = 500;
    EXPECT_FALSE(game::PopupAddManager::ShowPopupAd(game::PopupAddType::MenuAd));
    NxAdmobManager::ShowInterstitial();
    NxAdmobManager::ShowTopBanner(true);
    NxAdmobManager::ShowTopBanner(false);
    Real(1.0f);
    EXPECT_FALSE(NxAdmobManager::IsShowingAd());
    EXPECT_FALSE(NxAdmobManager::StandIn().IsBannerVisible());
    EXPECT_EQ(NxAdmobManager::Tally().interstitialsShown, 0);
    // Rewarded videos are the player's choice and stay.
    EXPECT_TRUE(NxVideoManager::IsAdAvailable());
    engine::PreferenceStore::Close();
}

TEST_F(AdsTest, BannerWaitsForTheThirdRunAndNeverCoversAnotherScreen) {
    world.RegisterScene("menuScene", [](engine::World&) {});
    world.LoadSceneNow("menuScene");
    struct Case {
        int lifetimePlayCount;
        bool isMenu;
        game::MenuState state;
        bool visible;
    };
    const Case cases[] = {
        {2, false, game::MenuState::MainMenu, false}, {3, false, game::MenuState::GarageMenu, true},
        {3, true, game::MenuState::MainMenu, true},   {3, true, game::MenuState::GarageMenu, false},
        {3, true, game::MenuState::DifficultyMenu, false},
    };
    // Asked for before the network is up (the menu's first entry), it shows once it is.
    Globals::playerStats.lifetimePlayCount = 3;
    NxVideoManager::Init();
    NxAdmobManager::Init(nullptr);
    NxAdmobManager::ShowTopBanner(false);
    Real(0.6f);
    EXPECT_TRUE(NxAdmobManager::StandIn().IsBannerVisible());
    NxAdmobManager::HideBanner();
    for (const Case& c : cases) {
        Globals::playerStats.lifetimePlayCount = c.lifetimePlayCount;
        game::MenuGlobals::menuState = game::MenuState::MainMenu;
        NxAdmobManager::ShowTopBanner(c.isMenu);
        game::MenuGlobals::menuState = c.state; // the player moved on while it loaded
        Real(0.4f);
        EXPECT_EQ(NxAdmobManager::StandIn().IsBannerVisible(), c.visible)
            << c.lifetimePlayCount << " runs, menu " << c.isMenu << ", state " << static_cast<int>(c.state);
        NxAdmobManager::HideBanner();
    }
}

// Every video asked for ends exactly once, and only one watched to its end is rewarded.
TEST_F(AdsTest, EveryVideoEndsOnceAndOnlyAFullOneIsRewarded) {
    struct Case {
        const char* what;
        ServiceOutcome outcome;
        float closeAfter; // the player's close, seconds after it opened; < 0: never
        bool rewarded;
    };
    const Case cases[] = {
        {"watched, then closed", ServiceOutcome::Success, engine::AdStandIn::kVideoSeconds + 0.1f, true},
        {"closed by the player at 2 s", ServiceOutcome::Success, 2, false},
        {"closed early", ServiceOutcome::Closed, -1, false},
        {"skipped", ServiceOutcome::Skipped, -1, false},
        {"failed to show", ServiceOutcome::Fail, -1, false},
        {"none loaded", ServiceOutcome::NoFill, -1, false},
        {"a weak device", ServiceOutcome::Success, engine::AdStandIn::kVideoSeconds + 0.1f, false},
    };
    for (const Case& c : cases) {
        NxAdmobManager::ResetClassState();
        NxVideoManager::ResetClassState();
        ServiceStandIns::SetOutcome(ServiceStandIns::kVideo, c.outcome);
        Globals::isCriticallyLowDevice = std::string(c.what) == "a weak device";
        StartAds();
        EXPECT_EQ(NxVideoManager::IsAdAvailable(), c.outcome != ServiceOutcome::NoFill && !Globals::isCriticallyLowDevice)
            << c.what;
        int ends = 0, rewards = 0;
        NxVideoManager::add_videoCompleted([&] {
            ++ends;
            rewards += NxVideoManager::HasWatchedCompletely() ? 1 : 0;
        });
        NxVideoManager::DisplayAd();
        NxVideoManager::DisplayAd(); // a second press while it runs changes nothing
        if (c.closeAfter >= 0) {
            Real(c.closeAfter);
            NxAdmobManager::StandIn().Close();
        }
        Real(engine::AdStandIn::kVideoSeconds + 1);
        EXPECT_EQ(ends, 1) << c.what;
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0) << c.what;
        EXPECT_FALSE(NxAdmobManager::IsShowingAd()) << c.what;
        EXPECT_EQ(NxAdmobManager::Tally().videosRewarded, c.rewarded ? 1 : 0) << c.what;
    }
    Globals::isCriticallyLowDevice = false;
}

} // namespace
