#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "config/BuildConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Globals.h"
#include "game/core/PlayerStats.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/DailyVideoAwardClock.h"
#include "game/menu/MenuFreeCoinsManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/save/SaveManager.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"

using game::DailyVideoAwardClock;
using game::Globals;
using game::LanguageHelper;
using game::MenuFreeCoinsManager;
using testsupport::MenuSession;

namespace {

constexpr int64_t kDay = DailyVideoAwardClock::kDaySeconds;
constexpr int64_t kHour = 60 * 60;
constexpr int64_t kThreeOClock = 1'750'000'000 / kDay * kDay + 3 * kHour; // some day at 03:00

MenuFreeCoinsManager* FreeCoins(MenuSession& s) {
    return s.session.World().FindObjectOfType<MenuFreeCoinsManager>();
}

engine::Button* Button(MenuSession& s, const char* name) {
    engine::GameObject* o = s.session.World().FindIncludingInactive(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

std::string BoxMessage(MenuSession& s) {
    return s.box() && s.box()->IsActive() ? s.Text(game::MessageBoxManager::kMessageLabelName) : "";
}

} // namespace

// The award opens once when the clock passes its time, and the next opening keeps the hour. A
// clock set back never opens it and brings the next opening back to one or two days ahead; a
// clock far ahead is caught up in one step.
TEST(DailyVideoAward, ClockMovedForwardAndBack) {
    struct Case {
        const char* what;
        int64_t next;
        bool active;
        int64_t now;
        int64_t nextAfter;
        bool activeAfter;
        bool changed;
    } cases[] = {
        {"before the time: nothing", kThreeOClock, false, kThreeOClock - kHour, kThreeOClock, false, false},
        {"at the time itself: not yet", kThreeOClock, false, kThreeOClock, kThreeOClock, false, false},
        {"just past: opens, next day 03:00", kThreeOClock, false, kThreeOClock + 1, kThreeOClock + kDay, true, true},
        {"an open award stays open", kThreeOClock, true, kThreeOClock + kHour, kThreeOClock + kDay, true, true},
        {"ten days late: one opening, the next 03:00 after now", kThreeOClock, false,
         kThreeOClock + 10 * kDay + 5 * kHour, kThreeOClock + 11 * kDay, true, true},
        {"exactly a day late: next is a day later still", kThreeOClock, false, kThreeOClock + kDay,
         kThreeOClock + 2 * kDay, true, true},
        {"set back a few hours: nothing", kThreeOClock, false, kThreeOClock - 20 * kHour, kThreeOClock, false, false},
        {"set back two days: shut, next within two days", kThreeOClock, false, kThreeOClock - 2 * kDay - kHour,
         kThreeOClock - kDay, false, true},
        {"set back a year: shut, next within two days", kThreeOClock, false, kThreeOClock - 365 * kDay,
         kThreeOClock - 363 * kDay, false, true},
        {"set back while open: stays open", kThreeOClock, true, kThreeOClock - 30 * kDay, kThreeOClock - 28 * kDay,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::PlayerStats stats;
        stats.timeForNextDailyVideoAward = c.next;
        stats.isDailyVideoAwardActive = c.active;
        EXPECT_EQ(DailyVideoAwardClock::Advance(stats, c.now), c.changed);
        EXPECT_EQ(stats.timeForNextDailyVideoAward, c.nextAfter);
        EXPECT_EQ(stats.isDailyVideoAwardActive, c.activeAfter);
        // Whatever happened, the next opening is ahead and at most two days away, and a second
        // look at the same moment changes nothing.
        EXPECT_GE(stats.timeForNextDailyVideoAward, c.now);
        EXPECT_LE(stats.timeForNextDailyVideoAward - c.now, DailyVideoAwardClock::kMostAhead);
        EXPECT_FALSE(DailyVideoAwardClock::Advance(stats, c.now));
    }
}

// A clock set back after the day's gems were taken: the award does not open before the clock
// reaches the next opening again or, for a clock set back by days, for a day of clock time; and it
// comes back within two days of clock time rather than after the days the clock went back.
TEST(DailyVideoAward, ClockSetBackAfterUseNeitherPaysEarlyNorLocks) {
    const int64_t usedAt = kThreeOClock + 7 * kHour;
    const int64_t nextOpening = kThreeOClock + kDay;
    for (int64_t back : {kHour, 20 * kHour, 5 * kDay, 40 * kDay, 365 * kDay}) {
        SCOPED_TRACE(back / kHour);
        game::PlayerStats stats;
        stats.timeForNextDailyVideoAward = nextOpening;
        stats.isDailyVideoAwardActive = false; // the gems were paid at usedAt
        const int64_t from = usedAt - back;
        const int64_t shutFor = std::min(kDay, nextOpening - from);
        int64_t openedAfter = -1;
        for (int64_t step = 0; step <= DailyVideoAwardClock::kMostAhead && openedAfter < 0; step += 60) {
            DailyVideoAwardClock::Advance(stats, from + step);
            if (stats.isDailyVideoAwardActive) openedAfter = step;
        }
        EXPECT_GE(openedAfter, shutFor) << "opened too early";
        EXPECT_GE(openedAfter, 0) << "still shut two days later";
    }
}

// Each social reward pays 1,000 coins once and opens its page; the second press, and a press
// after a restart, pay nothing and open nothing.
TEST(MenuFreeCoins, SocialRewardsArePaidOnce) {
    struct Case {
        void (MenuFreeCoinsManager::*press)();
        const char* button;
        std::string_view address;
        bool game::PlayerActions::*flag;
    } cases[] = {
        {&MenuFreeCoinsManager::OnFreeCoinsFacebookClicked, "btnFreeCoinsFacebook", buildconfig::links::facebook,
         &game::PlayerActions::everLikedFacebook},
        {&MenuFreeCoinsManager::OnFreeCoinsTwitterClicked, "btnFreeCoinsTwitter", buildconfig::links::twitter,
         &game::PlayerActions::everFollowedTwitter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        testsupport::TempFolder profile("free-coins");
        {
            MenuSession s(profile.Path());
            ASSERT_TRUE(s.Ready());
            MenuFreeCoinsManager* fc = FreeCoins(s);
            ASSERT_NE(fc, nullptr);
            ASSERT_TRUE(Button(s, c.button)->isEnabled);
            const int coins = Globals::playerStats.totalCoins;
            (fc->*c.press)();
            (fc->*c.press)();
            EXPECT_EQ(Globals::playerStats.totalCoins, coins + MenuFreeCoinsManager::kSocialAward);
            EXPECT_EQ(Globals::playerStats.lifetimeCoins, MenuFreeCoinsManager::kSocialAward);
            EXPECT_TRUE(Globals::playerActions.*c.flag);
            EXPECT_FALSE(Button(s, c.button)->isEnabled);
            ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
            EXPECT_EQ(engine::Application::OpenedURLs()[0], std::string(c.address));
            s.Frames(70); // the message after a second
            EXPECT_EQ(BoxMessage(s), LanguageHelper::GetMessageBoxAwardCoinsText(1000));
        }
        engine::Application::Reset();
        MenuSession again(profile.Path());
        ASSERT_TRUE(again.Ready());
        EXPECT_EQ(Globals::playerStats.totalCoins, MenuFreeCoinsManager::kSocialAward) << "stored at once";
        MenuFreeCoinsManager* fc = FreeCoins(again);
        again.Frames(2);
        fc->CheckForInternet();
        EXPECT_FALSE(Button(again, c.button)->isEnabled);
        (fc->*c.press)();
        EXPECT_EQ(Globals::playerStats.totalCoins, MenuFreeCoinsManager::kSocialAward);
        EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    }
}

// A purse at the top of its range stays there when a free reward is paid: the social page's
// coins and the video's never wrap it round to a negative amount.
TEST(MenuFreeCoins, RewardsStopAtTheTopOfThePurse) {
    constexpr int kTop = std::numeric_limits<int>::max();
    testsupport::TempFolder profile("free-coins-top");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    MenuFreeCoinsManager* fc = FreeCoins(s);
    ASSERT_NE(fc, nullptr);
    game::PlayerStats& stats = Globals::playerStats;
    stats.totalCoins = stats.lifetimeCoins = kTop - 10;
    fc->OnFreeCoinsFacebookClicked();
    EXPECT_EQ(stats.totalCoins, kTop);
    EXPECT_EQ(stats.lifetimeCoins, kTop);
    fc->isVideoAvailable = [] { return true; };
    fc->displayVideo = [] {};
    fc->hasWatchedCompletely = [] { return true; };
    stats.isDailyVideoAwardActive = false;
    stats.totalCoins = stats.lifetimeCoins = kTop - 1;
    s.Frames(140);
    if (s.box()->IsActive()) s.box()->OnMessageBoxOKClicked();
    s.Settle();
    ASSERT_TRUE(fc->IsVideoButtonEnabled());
    fc->OnFreeCoinsVideoClicked();
    fc->OnVideoCompleted();
    EXPECT_EQ(stats.totalCoins, kTop);
    EXPECT_EQ(stats.lifetimeCoins, kTop);
}

// Without a network the social buttons are disabled; with one, only the rewards not taken are on.
TEST(MenuFreeCoins, SocialButtonsFollowTheNetwork) {
    testsupport::TempFolder profile("free-coins-net");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    MenuFreeCoinsManager* fc = FreeCoins(s);
    Globals::playerActions.everLikedFacebook = true;
    Globals::playerActions.everFollowedTwitter = false;
    struct Case {
        engine::NetworkReachability net;
        bool facebookOn, twitterOn;
    } cases[] = {{engine::NetworkReachability::NotReachable, false, false},
                 {engine::NetworkReachability::ReachableViaCarrier, false, true},
                 {engine::NetworkReachability::ReachableViaLocalArea, false, true}};
    for (const Case& c : cases) {
        engine::Application::reachability = c.net;
        fc->CheckForInternet();
        EXPECT_EQ(Button(s, "btnFreeCoinsFacebook")->isEnabled, c.facebookOn);
        EXPECT_EQ(Button(s, "btnFreeCoinsTwitter")->isEnabled, c.twitterOn);
        EXPECT_EQ(s.AnyText("lblFreeCoinsFacebook"), LanguageHelper::GetAlreadyAwardedText());
        EXPECT_EQ(s.AnyText("lblFreeCoinsTwitter"), LanguageHelper::GetTwitterFollowDescText());
    }
}

// The video: offered once the service has one; the first of the day pays 2 gems, later ones 500
// coins; a second report of one showing, a report meant for another screen and a video not
// watched to the end pay nothing.
TEST(MenuFreeCoins, VideoPaysGemsOnceADayThenCoins) {
    testsupport::TempFolder profile("free-coins-video");
    int64_t now = kThreeOClock + kHour;
    engine::Clock::Inject([&] { return now; });
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    MenuFreeCoinsManager* fc = FreeCoins(s);
    bool available = false, watched = true;
    int shown = 0;
    fc->isVideoAvailable = [&] { return available; };
    fc->displayVideo = [&] { ++shown; };
    fc->hasWatchedCompletely = [&] { return watched; };
    Globals::playerStats.isDailyVideoAwardActive = true;
    Globals::playerStats.timeForNextDailyVideoAward = now + 2 * kHour;
    s.Frames(70);
    EXPECT_FALSE(fc->IsVideoButtonEnabled()) << "no video loaded yet";
    EXPECT_EQ(s.AnyText("lblFreeCoinsVideo"), LanguageHelper::GetWatchLaterText());
    available = true;
    s.Frames(70);
    ASSERT_TRUE(fc->IsVideoButtonEnabled());
    EXPECT_EQ(s.AnyText("lblFreeCoinsVideo"), LanguageHelper::GetWatchVideoDescGemsText());
    EXPECT_TRUE(s.Shown("panelDailyReward"));

    struct Case {
        const char* what;
        game::VideoAdLocation location;
        bool watched;
        bool reportTwice;
        int gems, coins;
        std::string message;
    } cases[] = {
        {"first of the day: 2 gems", game::VideoAdLocation::Menu, true, true, 2, 0,
         LanguageHelper::GetMessageBoxAwardGemsText(2)},
        {"next: 500 coins", game::VideoAdLocation::Menu, true, true, 0, 500,
         LanguageHelper::GetMessageBoxAwardCoinsText(500)},
        {"not watched to the end", game::VideoAdLocation::Menu, false, false, 0, 0,
         LanguageHelper::GetMessageBoxVideoFailText()},
        {"meant for the revive", game::VideoAdLocation::Resurrection, true, false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        available = true;
        s.Frames(70);
        ASSERT_TRUE(fc->IsVideoButtonEnabled());
        if (s.box()->IsActive()) s.box()->OnMessageBoxOKClicked();
        s.Settle();
        const int gems = Globals::playerStats.totalGems, coins = Globals::playerStats.totalCoins;
        fc->OnFreeCoinsVideoClicked();
        EXPECT_FALSE(fc->IsVideoButtonEnabled());
        EXPECT_EQ(Globals::videoAdLocation, game::VideoAdLocation::Menu);
        Globals::videoAdLocation = c.location;
        watched = c.watched;
        fc->OnVideoCompleted();
        if (c.reportTwice) fc->OnVideoCompleted();
        EXPECT_EQ(Globals::playerStats.totalGems - gems, c.gems);
        EXPECT_EQ(Globals::playerStats.totalCoins - coins, c.coins);
        EXPECT_EQ(BoxMessage(s), c.message);
        Globals::videoAdLocation = game::VideoAdLocation::Menu;
    }
    EXPECT_EQ(shown, 4);
    EXPECT_FALSE(Globals::playerStats.isDailyVideoAwardActive);
    EXPECT_EQ(Globals::playerStats.lifetimeWatchedVideoCount, 1);
    s.Frames(70);
    EXPECT_FALSE(s.Shown("panelDailyReward"));

    // The next day's opening brings the gems back, and the button says so.
    now += 3 * kHour;
    s.Frames(70);
    EXPECT_TRUE(Globals::playerStats.isDailyVideoAwardActive);
    EXPECT_EQ(s.AnyText("lblFreeCoinsVideo"), LanguageHelper::GetWatchVideoDescGemsText());
    EXPECT_TRUE(s.Shown("panelDailyReward"));
}
