/*
 * Checks when the menu asks for a rating and when its red badges show. The two rules are tested as
 * plain functions over tables of numbers. The other two tests run them in a menu session, where
 * each row writes the global counters and flags, starts the prompt or plays a few frames, and
 * reads the widgets. Rating rows build on each other through the stored play count and answers;
 * badge rows set their values afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BuildConfig.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Globals.h"
#include "game/menu/MenuCampaignManager.h"
#include "game/menu/MenuFreeCoinsManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuRedPointManager.h"
#include "game/menu/MenuSignInManager.h"
#include "game/menu/MenuSocialManager.h"
#include "game/missions/MissionManager.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"

using game::Globals;
using game::MenuGlobals;
using game::MenuRedPointManager;
using game::MenuSocialManager;
using testsupport::MenuSession;

namespace {

MenuSocialManager* Social(MenuSession& s) {
    return s.session.World().FindObjectOfType<MenuSocialManager>();
}

} // namespace

// The prompt is due when plays less lastShown is at least the interval and neither answer blocks
// it: 75 - 50 = 25 is due, 74 - 50 = 24 is not. A count of 10 after a prompt at 40 gives -30, so a
// play count that fell back stays quiet.
TEST(MenuSocial, RateUsIsDueEveryTwentyFiveRunsUntilRatedOrDeclined) {
    struct Case {
        int plays, lastShown;
        bool rated, never, due;
    } cases[] = {
        {25, 0, false, false, true},   {24, 0, false, false, false}, {0, 0, false, false, false},
        {74, 50, false, false, false}, {75, 50, false, false, true}, {300, 0, true, false, false},
        {300, 0, false, true, false},  {10, 40, false, false, false}, // a count that went back: not due
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuSocialManager::IsRateUsDue(c.plays, c.lastShown, c.rated, c.never, 25), c.due)
            << c.plays << " runs, last prompt at " << c.lastShown;
}

// At each menu start: a sign-in started at that start takes its turn; otherwise the prompt shows
// when due, and its three answers and the back key do what they say.
TEST(MenuSocial, MenuStartSignsInOrPromptsAndTheAnswersStick) {
    testsupport::TempFolder profile("menu-social");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    MenuSocialManager* social = Social(s);
    ASSERT_NE(social, nullptr);
    auto* signIn = s.session.World().FindObjectOfType<game::MenuSignInManager>();
    ASSERT_NE(signIn, nullptr);

    // The rows are one history and must keep their order. The prompt at 25 stores 25, which makes
    // 49 too early (24 runs) and 50 due (25 runs); the rating given at 50 then silences 500.
    struct Case {
        const char* what;
        int plays;
        bool signInStarted;
        bool expectPrompt;
        // Null where no prompt is expected; it is called only in the expectPrompt branch.
        void (MenuSocialManager::*answer)();
        bool ratedAfter, neverAfter;
        std::vector<std::string> opened;
    } cases[] = {
        {"due, but a sign-in started: no prompt", 25, true, false, nullptr, false, false, {}},
        {"24 runs: nothing", 24, false, false, nullptr, false, false, {}},
        {"due: prompt, later", 25, false, true, &MenuSocialManager::OnRateUsPopupLaterClicked, false, false, {}},
        {"later: not again before 25 more runs", 49, false, false, nullptr, false, false, {}},
        {"25 more: prompt, rate", 50, false, true, &MenuSocialManager::OnRateUsPopupRateClicked, true, false,
         {std::string(buildconfig::links::storePage)}},
        {"rated: never again", 500, false, false, nullptr, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the list of opened URLs, so the store page opened by one row is not counted in
        // the next.
        engine::Application::Reset();
        signIn->hasGooglePlayPopupShown = c.signInStarted;
        Globals::playerStats.lifetimePlayCount = c.plays;
        // Start is called directly to act as another menu start; it must find the sign-in flag and
        // the play count already written.
        social->Start();
        EXPECT_EQ(social->hasGooglePlayPopupShown, c.signInStarted);
        EXPECT_EQ(MenuGlobals::hasRateUsPopupShown, c.expectPrompt);
        EXPECT_EQ(MenuGlobals::isPanelRateUsPopupActive, c.expectPrompt);
        if (c.expectPrompt) {
            EXPECT_TRUE(s.Shown("panelRateUsPopup"));
            // Stored when the prompt appears, before any answer, so the next 25 runs count from
            // here whichever way it is closed.
            EXPECT_EQ(Globals::playerActions.lastPlayCountWhenRateUsPopup, c.plays);
            s.Settle();
            (social->*c.answer)();
            EXPECT_FALSE(MenuGlobals::isPanelRateUsPopupActive);
            s.Settle();
        }
        EXPECT_EQ(Globals::playerActions.everRatedUs, c.ratedAfter);
        EXPECT_EQ(Globals::playerActions.rateUsPopupDontShowClicked, c.neverAfter);
        EXPECT_EQ(engine::Application::OpenedURLs(), c.opened);
    }
    signIn->hasGooglePlayPopupShown = false;

    // "Never" holds as well, and the back key answers "later".
    Globals::playerActions.everRatedUs = false;
    // The last prompt was at 50, so 1000 is due again once the rating is cleared.
    Globals::playerStats.lifetimePlayCount = 1000;
    social->Start();
    ASSERT_TRUE(MenuGlobals::isPanelRateUsPopupActive);
    s.Settle();
    s.menu()->OnBackKey();
    EXPECT_FALSE(MenuGlobals::isPanelRateUsPopupActive);
    EXPECT_FALSE(Globals::playerActions.rateUsPopupDontShowClicked);
    // Due once more, because the back key stored no refusal: 2000 - 1000 is well over 25.
    Globals::playerStats.lifetimePlayCount = 2000;
    social->Start();
    s.Settle();
    social->OnRateUsPopupNeverClicked();
    // 1000 runs after the last prompt, so only the stored refusal can keep it away.
    Globals::playerStats.lifetimePlayCount = 3000;
    social->Start();
    EXPECT_FALSE(MenuGlobals::isPanelRateUsPopupActive);

}

// The badge needs strictly more than 20 runs since the last click, so 41 - 20 = 21 shows it and 40
// - 20 = 20 does not. The rate prompt, in contrast, is due at its interval exactly. A running
// campaign or a disabled feature hides the badge whatever the counts.
TEST(MenuRedPoints, MoreGamesBadgeRule) {
    struct Case {
        bool enabled;
        int plays, lastClick;
        bool campaign, shown;
    } cases[] = {
        {true, 41, 20, false, true},  {true, 40, 20, false, false}, {false, 41, 20, false, false},
        {true, 41, 20, true, false},  {true, 21, 0, false, true},   {true, 5, 90, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuRedPointManager::IsMoreAppsBadgeShown(c.enabled, c.plays, c.lastClick, c.campaign, 20), c.shown)
            << c.plays << " runs, last click at " << c.lastClick;
}

// The badges in the menu: completed missions counted among the three active ones, the free-coin
// rewards still open (only while the free coins are offered), and the more-games button.
TEST(MenuRedPoints, BadgesCountWhatIsWaiting) {
    testsupport::TempFolder profile("menu-badges");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    game::MissionManager* mm = game::MissionManager::Find(s.session.World());
    auto* fc = s.session.World().FindObjectOfType<game::MenuFreeCoinsManager>();
    ASSERT_TRUE(mm && fc);
    // The campaign of the day would take the more-games button's place; the cases set it.
    if (auto* campaign = s.session.World().FindObjectOfType<game::MenuCampaignManager>()) campaign->SetEnabled(false);
    // Turned on by hand, so that the badge result depends on the row's numbers and not on which
    // button the menu chose at its start.
    s.session.World().FindIncludingInactive("btnMainMoreGames")->SetActive(true);
    struct Case {
        const char* what;
        int completedMissions;
        bool showingFreeCoins;
        bool likedFacebook;
        int plays, lastMoreGames;
        bool campaign;
        const char* missions; // null: hidden
        const char* freeCoins;
        bool moreGames;
    } cases[] = {
        {"fresh", 0, true, false, 0, 0, false, nullptr, "2", false},
        {"two missions done, one reward taken", 2, true, true, 41, 20, false, "2", "1", true},
        {"a campaign runs", 1, true, true, 41, 20, true, "1", "1", false},
        {"three done; free coins not offered", 3, false, true, 40, 20, false, "3", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks the first slots complete and clears the rest, so a row with fewer missions is not
        // left with the previous row's.
        for (int slot = 0; slot < game::MissionManager::kActiveSlots; ++slot)
            mm->ActiveMission(slot)->isCompleted = slot < c.completedMissions;
        Globals::isShowingFreeCoins = c.showingFreeCoins;
        Globals::playerActions.everLikedFacebook = c.likedFacebook;
        Globals::playerStats.lifetimePlayCount = c.plays;
        Globals::playerActions.lastPlayCountWhenMoreAppsClicked = c.lastMoreGames;
        Globals::hasAnyCampaign = c.campaign;
        fc->CheckForInternet();
        // The free-coins badge keeps its last state while the free coins are not offered.
        if (!c.showingFreeCoins) s.session.World().FindIncludingInactive("panelRedPointFreeCoins")->SetActive(false);
        // The rows only write state; the badges pick it up as frames run.
        s.Frames(3);
        EXPECT_EQ(s.Shown("imgRedPointMissions"), c.missions != nullptr);
        if (c.missions) {
            EXPECT_EQ(s.AnyText("lblRedPointMissions"), c.missions);
        }
        EXPECT_EQ(s.Shown("panelRedPointFreeCoins"), c.freeCoins != nullptr);
        if (c.freeCoins) {
            EXPECT_EQ(s.AnyText("lblRedPointFreeCoins"), c.freeCoins);
        }
        EXPECT_EQ(s.Shown("imgRedPointMoreApps"), c.moreGames);
    }
}
