/*
 * Checks which offer the main menu's campaign button carries, what buying the starter kit gives,
 * and when banners and interstitials appear on entering the menu. The choice of offer and the
 * countdown are tested as plain functions over tables of cases. The other tests run a whole menu
 * through MenuSession on a temporary profile: they set the clock, the player's stats or a
 * service's outcome, step some frames, and then read the globals, the labels and the visible
 * panels. Clock, services and globals are shared by the whole process, so the fixture resets what
 * it injects, and the frame counts must cover the timed routines they wait for.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdStandIn.h"
#include "engine/services/ServiceStandIns.h"
#include "game/core/Globals.h"
#include "game/core/PlayerStats.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuCampaignManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/save/SaveManager.h"
#include "game/services/AdOrganizer.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxIAPManager.h"
#include "game/services/PurchaseGrants.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"

using game::CampaignChoice;
using game::DiscountCampaignType;
using game::Globals;
using game::IAPRequestState;
using game::LanguageHelper;
using game::MenuCampaignManager;
using game::MenuGlobals;
using testsupport::MenuSession;

namespace {

// The hour defaults to noon, so a test that names only a day stays well away from midnight, where
// the offers change.
int64_t LocalSeconds(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    return engine::Clock::ToSeconds({year, month, day, hour, minute, second});
}

// The device clock the menu reads, set by each test.
int64_t deviceNow = 0;

// SetUp has to run before a MenuSession is created, so that the menu reads the injected clock from
// its first frame.
class CampaignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The 7th is no discount day (those are the 5th, 15th and 25th), so a new player sees the
        // kit and a player who owns it sees no offer.
        deviceNow = LocalSeconds(2026, 12, 7);
        // The function reads the variable at each call, so a test moves the menu to another day
        // just by assigning deviceNow.
        engine::Clock::Inject([] { return deviceNow; });
        engine::ServiceStandIns::Reset();
    }
    // The store manager's class state outlives a MenuSession, so it is cleared here before the
    // next test connects to the store.
    void TearDown() override {
        engine::Clock::ClearInjection();
        engine::ServiceStandIns::Reset();
        game::NxIAPManager::ResetClassState();
    }
};

// The search includes inactive objects, and activeInHierarchy is also false when a parent is
// switched off. A name that is not found counts as not shown.
bool Shown(MenuSession& s, const char* name) {
    engine::GameObject* o = s.session.World().FindIncludingInactive(name);
    return o && o->activeInHierarchy();
}

MenuCampaignManager* Campaign(MenuSession& s) {
    return s.session.World().FindObjectOfType<MenuCampaignManager>();
}

// Expecting exact zeros works only on a profile that started without money and has earned none
// since.
void ExpectNoMoneyFromTheKit(const game::PlayerStats& stats, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(stats.totalCoins, 0);
    EXPECT_EQ(stats.totalGems, 0);
    EXPECT_EQ(stats.lifetimeCoins, 0);
}

} // namespace

// The cases fix the order of the rules. The store must have answered; then the kit goes to a
// player with fewer than 30 games, no remove-ads and the plane still locked, even on a discount
// day. Otherwise the 5th, 15th and 25th bring discount sets 3, 4 and 5, and other days bring
// nothing.
TEST(Campaign, ChoiceByDayOfMonthAndPlayerState) {
    constexpr auto Up = IAPRequestState::RequestSuccess;
    struct Case {
        const char* what;
        bool removeAds, planeLocked;
        IAPRequestState store;
        int playCount, day;
        CampaignChoice expected;
    } cases[] = {
        {"new player, ordinary day", false, true, Up, 0, 7, {true, false}},
        {"new player on a discount day: the kit wins", false, true, Up, 0, 5, {true, false}},
        {"29 games still gets the kit", false, true, Up, 29, 25, {true, false}},
        {"30 games: the 25th's discount",
         false,
         true,
         Up,
         30,
         25,
         {false, true, DiscountCampaignType::DiscountSet5}},
        {"remove-ads owned: the 5th's discount",
         true,
         true,
         Up,
         0,
         5,
         {false, true, DiscountCampaignType::DiscountSet3}},
        {"plane owned: the 15th's discount",
         false,
         false,
         Up,
         0,
         15,
         {false, true, DiscountCampaignType::DiscountSet4}},
        {"remove-ads owned, ordinary day", true, true, Up, 0, 6, {}},
        {"plane owned, last day of the month", false, false, Up, 3, 31, {}},
        {"plane owned, first of the month", false, false, Up, 3, 1, {}},
        {"store still connecting", false, true, IAPRequestState::RequestWaiting, 0, 5, {}},
        {"no store", true, false, IAPRequestState::NotAvailable, 0, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::PlayerStats stats;
        stats.hasPermanentRemoveAds = c.removeAds;
        stats.lifetimePlayCount = c.playCount;
        const CampaignChoice got = MenuCampaignManager::Choose(stats, c.planeLocked, c.store, c.day);
        EXPECT_EQ(got.starterKit, c.expected.starterKit);
        EXPECT_EQ(got.discount, c.expected.discount);
        // The type is compared only where a discount is expected, as it carries no meaning without
        // one.
        if (c.expected.discount) {
            EXPECT_EQ(got.discountType, c.expected.discountType);
        }
    }
}

// The countdown aims at 23:59:59, so the day's last second shows zero. At 09:05:30, 32730 s have
// passed and 86399 - 32730 = 53669 s remain, which is 14:54:29. The 1969 case is there because
// C++'s remainder of a negative number is negative, which would spoil the time of day.
TEST(Campaign, CountdownRunsToTheEndOfTheLocalDay) {
    struct Case {
        int64_t now;
        const char* shown;
    } cases[] = {
        {LocalSeconds(2026, 12, 15, 0, 0, 0), "23:59:59"},
        {LocalSeconds(2026, 12, 15, 12, 0, 0), "11:59:59"},
        {LocalSeconds(2026, 12, 15, 23, 59, 59), "00:00:00"},
        {LocalSeconds(2026, 12, 15, 9, 5, 30), "14:54:29"},
        {LocalSeconds(1969, 12, 31, 18, 0, 0), "05:59:59"}, // before the epoch
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuCampaignManager::TimeLeftToday(c.now), c.shown) << c.shown;
}

// Over one visit of the menu: the kit for a new player, the discount once remove-ads is owned
// on the 15th, the more-games button back the day after; the daily-offer face blinks until the
// button is pressed and then stays hidden.
TEST_F(CampaignTest, ButtonTakesTheMoreGamesPlaceWhileAnOfferRuns) {
    // Declared before the session, so the folder is removed after the session has ended.
    testsupport::TempFolder profile("campaign-button");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.started);
    ASSERT_TRUE(s.Ready());
    s.Frames(2);
    // Without a connected store no offer is made, and the expectations below would fail for the
    // wrong reason.
    ASSERT_EQ(game::NxIAPManager::requestState, IAPRequestState::RequestSuccess);
    MenuCampaignManager& c = *Campaign(s);

    EXPECT_TRUE(Globals::hasStarterKitCampaign);
    EXPECT_TRUE(Globals::hasAnyCampaign);
    EXPECT_TRUE(Shown(s, "btnMainCampaign"));
    EXPECT_FALSE(Shown(s, "btnMainMoreGames"));
    EXPECT_EQ(s.Text("lblMainCampaignHeader"), LanguageHelper::GetStarterKitText());
    EXPECT_FALSE(Shown(s, "lblMainCampaignTimer"));

    // The overlay changes phase every second of play until the button is pressed.
    const bool before = Shown(s, "panelMainCampaignDailyOffer");
    // At 60 frames a second this is 1.1 s, enough for one change of phase but not for two, which
    // would bring back the first state.
    s.Frames(66);
    EXPECT_NE(Shown(s, "panelMainCampaignDailyOffer"), before);

    // Owning remove-ads rules out the kit, which leaves the 15th free for its discount. At
    // 20:30:00, 73800 s of the day have passed, and 86399 - 73800 = 12599 s is the 03:29:59
    // expected below.
    Globals::playerStats.hasPermanentRemoveAds = true;
    deviceNow = LocalSeconds(2026, 12, 15, 20, 30, 0);
    s.Frames(2);
    EXPECT_FALSE(Globals::hasStarterKitCampaign);
    EXPECT_TRUE(Globals::hasDiscountCampaign);
    EXPECT_EQ(Globals::discountCampaignType, DiscountCampaignType::DiscountSet4);
    EXPECT_EQ(s.Text("lblMainCampaignHeader"), LanguageHelper::GetBonus25Text());
    EXPECT_TRUE(Shown(s, "lblMainCampaignTimer"));
    EXPECT_EQ(s.Text("lblMainCampaignTimer"), "03:29:59");

    // The discount's button opens the store with the raised pack.
    s.Settle();
    // The same handler serves both offers: it opens the store here, but the kit's own panel while
    // the kit is running.
    c.OnMainCampaignClicked();
    s.Frames(2);
    EXPECT_TRUE(MenuGlobals::isPanelStoreActive);
    EXPECT_TRUE(c.isCampaignButtonClicked);
    // The samples lie two thirds of a second apart over 2 s, so a face that still changed every
    // second would be caught in its visible phase whichever phase it was in.
    for (int i = 0; i < 3; ++i) {
        s.Frames(40);
        EXPECT_FALSE(Shown(s, "panelMainCampaignDailyOffer")) << "pressed once, the overlay stays hidden";
    }

    // One second into the 16th the discount is over, and remove-ads still rules out the kit, so no
    // offer is left.
    deviceNow = LocalSeconds(2026, 12, 16, 0, 0, 1);
    s.Frames(2);
    EXPECT_FALSE(Globals::hasAnyCampaign);
    EXPECT_FALSE(Globals::hasDiscountCampaign);
    EXPECT_FALSE(Shown(s, "btnMainCampaign"));
    EXPECT_FALSE(Shown(s, "lblMainCampaignTimer"));
    EXPECT_TRUE(Shown(s, "btnMainMoreGames"));
}

// Bought from the campaign button: the plane, remove-ads, 20,000 coins and 20 gems, stored, and
// the panel closes. With the profile wiped, the store's receipt gives back the plane and
// remove-ads at the next launch, but not the coins and gems.
TEST_F(CampaignTest, StarterKitBoughtOnceAndRestoredWithoutItsMoney) {
    testsupport::TempFolder profile("campaign-kit");
    const int plane = MenuGlobals::iap_StarterKitPlane_Index;
    {
        // This scope closes the first session, so that the second one below starts on the same
        // profile like a new launch.
        MenuSession s(profile.Path());
        ASSERT_TRUE(s.Ready());
        s.Frames(2);
        ASSERT_TRUE(Globals::hasStarterKitCampaign);
        MenuCampaignManager& c = *Campaign(s);
        c.OnMainCampaignClicked();
        s.Settle();
        ASSERT_TRUE(MenuGlobals::isPanelStarterKitActive);
        EXPECT_EQ(s.Text("lblStarterKitBuy"), LanguageHelper::GetMessageBoxBuyText() + " (" +
                                                  game::NxIAPManager::Price(game::IAPProduct::StarterKit) +
                                                  ")");
        c.OnStarterKitBuyClicked();
        EXPECT_TRUE(s.box()->IsActive());
        EXPECT_FALSE(s.box()->CanBeClosed()) << "the waiting box stays until the store answers";
        c.OnStarterKitBuyClicked(); // a second press while it waits starts nothing
        // These frames, 2.5 s, give the store time to answer; until then the box must not be
        // closable.
        s.Frames(150);
        EXPECT_TRUE(s.box()->CanBeClosed());
        EXPECT_EQ(s.box()->Message(), LanguageHelper::GetUpgradePurchaseSuccessText());
        EXPECT_FALSE(MenuGlobals::isPanelStarterKitActive);
        const game::PlayerStats& stats = Globals::playerStats;
        // The exact amount also proves that the second press bought nothing, since two grants
        // would give 40,000 coins.
        EXPECT_EQ(stats.totalCoins, game::PurchaseGrants::kStarterKitCoins);
        EXPECT_EQ(stats.lifetimeCoins, game::PurchaseGrants::kStarterKitCoins);
        EXPECT_EQ(stats.totalGems, game::PurchaseGrants::kStarterKitGems);
        EXPECT_EQ(stats.lifetimeGems, game::PurchaseGrants::kStarterKitGems);
        EXPECT_TRUE(stats.hasPermanentRemoveAds);
        EXPECT_TRUE(game::PurchaseGrants::IsPlaneUnlocked(plane));
        s.box()->OnMessageBoxOKClicked();
        s.Frames(2);
        EXPECT_FALSE(Globals::hasStarterKitCampaign) << "bought, the kit is offered no more";
        // With the kit sold and the 7th bringing no discount, the button's place goes back to more
        // games.
        EXPECT_TRUE(Shown(s, "btnMainMoreGames"));

        // What was stored is what the next launch reads.
        Globals::playerStats = {};
        // The stats in memory were cleared just before, so the values checked here can only come
        // from the stored profile.
        game::SaveManager::LoadPlayerStats();
        EXPECT_EQ(Globals::playerStats.totalCoins, game::PurchaseGrants::kStarterKitCoins);
        EXPECT_TRUE(Globals::playerStats.hasPermanentRemoveAds);
        // The wiped state must also be saved, or the next launch would find remove-ads in the
        // profile and the restore would prove nothing.
        game::SaveManager::ResetGameData();
        game::SaveManager::SaveAllGameData();
    }
    game::NxIAPManager::ResetClassState();
    MenuSession next(profile.Path());
    ASSERT_TRUE(next.Ready());
    next.Frames(2);
    EXPECT_TRUE(Globals::playerStats.hasPermanentRemoveAds);
    EXPECT_TRUE(game::PurchaseGrants::IsPlaneUnlocked(plane));
    ExpectNoMoneyFromTheKit(Globals::playerStats, "after the restore");
    // The restored plane and remove-ads each rule out the kit, so it cannot be bought a second
    // time for its coins.
    EXPECT_FALSE(Globals::hasStarterKitCampaign);
}

// The store says no: nothing is given, the box can be closed and the panel stays for another try.
TEST_F(CampaignTest, StarterKitRefusedGivesNothingAndKeepsTheOffer) {
    // Each outcome gets its own profile and session, so that nothing from the first refusal
    // reaches the second.
    for (engine::ServiceOutcome outcome : {engine::ServiceOutcome::Cancel, engine::ServiceOutcome::Fail}) {
        SCOPED_TRACE(std::string(engine::ServiceOutcomeName(outcome)));
        testsupport::TempFolder profile("campaign-kit-refused");
        MenuSession s(profile.Path());
        ASSERT_TRUE(s.Ready());
        engine::ServiceStandIns::SetOutcome(engine::ServiceStandIns::kStore,
                                            outcome); // read at each purchase
        s.Frames(2);
        MenuCampaignManager& c = *Campaign(s);
        c.OnMainCampaignClicked();
        s.Settle();
        c.OnStarterKitBuyClicked();
        s.Frames(150);
        EXPECT_TRUE(s.box()->CanBeClosed());
        // A cancelled purchase and a failed one end in the same message.
        EXPECT_EQ(s.box()->Message(), LanguageHelper::GetMessageBoxPurchaseFailText());
        EXPECT_TRUE(MenuGlobals::isPanelStarterKitActive);
        ExpectNoMoneyFromTheKit(Globals::playerStats, "refused");
        EXPECT_FALSE(Globals::playerStats.hasPermanentRemoveAds);
        EXPECT_TRUE(MenuCampaignManager::StarterKitPlaneLocked());
        s.box()->OnMessageBoxOKClicked();
        s.Settle();
        // The box is dismissed and the menu settled first; then the panel, still open for another
        // try, is closed by its own button.
        c.OnStarterKitCloseClicked();
        s.Settle();
        EXPECT_FALSE(MenuGlobals::isPanelStarterKitActive);
        EXPECT_EQ(MenuGlobals::menuState, game::MenuState::MainMenu);
    }
}

// On each entry into the menu: the banner from the third finished run on, then the pop-up
// interstitial when the rules allow it and the rate-us pop-up did not open, then 4 s later the
// next interstitial is asked for. One menu visit, the entry routine run again for each case.
TEST_F(CampaignTest, EntryBannerAndPopupAdFollowThePlayerAndTheRateUsPopup) {
    testsupport::TempFolder profile("campaign-entry-ads");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    MenuCampaignManager& c = *Campaign(s);
    engine::AdStandIn& ads = game::NxAdmobManager::StandIn();
    // The columns after the play count set up the case, and the last three are what must follow.
    // The play count decides the banner, while runStarted sets gamesPlayed, the count that the
    // interstitial depends on.
    struct Case {
        const char* what;
        int playCount;
        bool removeAds, rateUsShown, runStarted, spacingPassed, interstitialLoaded;
        bool banner, interstitial, nextRequested;
    } cases[] = {
        {"a new player: no banner; the first run not started: no interstitial", 0, false, false, false, true,
         true, false, false, false},
        {"two runs: still no banner", 2, false, false, true, true, true, false, true, false},
        {"third run: banner and interstitial", 3, false, false, true, true, true, true, true, false},
        {"rate-us pop-up opened: banner only", 3, false, true, true, true, true, true, false, false},
        {"within 120 s of the last one", 5, false, false, true, false, true, true, false, false},
        {"none loaded: nothing now, the next one asked for", 5, false, false, true, true, false, true, false,
         true},
        {"none loaded and rate-us: the routine ends", 5, false, true, true, true, false, true, false, false},
        {"remove-ads owned: nothing at all", 5, true, false, true, true, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Globals::playerStats.lifetimePlayCount = k.playCount;
        Globals::playerStats.hasPermanentRemoveAds = k.removeAds;
        Globals::gamesPlayed = k.runStarted ? 1 : 0;
        MenuGlobals::hasRateUsPopupShown = k.rateUsShown;
        // All cases share one menu visit, so the banner and any loaded interstitial left by the
        // case before are cleared first.
        game::NxAdmobManager::HideBanner();
        ads.Discard(engine::AdKind::Interstitial);
        if (k.interstitialLoaded) {
            // Remove-ads is switched off while the ad loads and then put back, so that a case may
            // combine owning it with an ad that is already loaded.
            const bool owned = Globals::playerStats.hasPermanentRemoveAds;
            Globals::playerStats.hasPermanentRemoveAds = false;
            game::NxAdmobManager::RequestInterstitial();
            s.Frames(40);
            Globals::playerStats.hasPermanentRemoveAds = owned;
            ASSERT_TRUE(ads.IsLoaded(engine::AdKind::Interstitial));
        }
        // Set after the loading frames, so they do not add to it: 200 s is past the 120 s spacing
        // and 10 s is within it.
        game::AdOrganizer::Instance()->adTimer = k.spacingPassed ? 200.0f : 10.0f;
        // The tally runs on through all the cases, so each one is judged by the difference.
        const int shownBefore = game::NxAdmobManager::Tally().interstitialsShown;
        c.StartPopupAdShower();
        s.Frames(40); // 0.1 s for the routine, 0.3 s for the banner's load
        EXPECT_EQ(ads.IsBannerVisible(), k.banner);
        EXPECT_EQ(game::NxAdmobManager::Tally().interstitialsShown - shownBefore, k.interstitial ? 1 : 0);
        if (k.interstitial) {
            EXPECT_LT(game::AdOrganizer::Instance()->adTimer, 1.0f) << "the spacing starts again";
            s.Frames(70);
            ads.Close(); // the player closes it
        }
        s.Frames(240); // past the 4 s
        if (!k.interstitial) {
            // An ad that was loaded but not shown is still there, so it counts as asked for even
            // where no new request is expected. The case within 120 s is one: nextRequested is
            // false, yet an interstitial is loaded.
            const bool asked =
                ads.IsLoading(engine::AdKind::Interstitial) || ads.IsLoaded(engine::AdKind::Interstitial);
            EXPECT_EQ(asked, k.nextRequested || k.interstitialLoaded);
        }
        s.Frames(10);
    }
}

// A banner still up when the player has left the main menu is taken down 3 s later; on the main
// menu it stays.
TEST_F(CampaignTest, HideBannerLaterOnlyOffTheMainMenu) {
    testsupport::TempFolder profile("campaign-banner-later");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    MenuCampaignManager& c = *Campaign(s);
    Globals::playerStats.lifetimePlayCount = 3;
    for (game::MenuState state :
         {game::MenuState::MainMenu, game::MenuState::GarageMenu, game::MenuState::DifficultyMenu}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Each round puts the banner up on the main menu and only then moves to the state under
        // test, before the routine starts.
        MenuGlobals::menuState = game::MenuState::MainMenu;
        game::NxAdmobManager::ShowTopBanner(true);
        s.Frames(30);
        ASSERT_TRUE(game::NxAdmobManager::StandIn().IsBannerVisible());
        MenuGlobals::menuState = state;
        c.StartHideBannerLater();
        // At 60 frames a second, 170 frames are 2.83 s and the 20 after them make 3.17 s, so the
        // two checks stand on either side of the 3 s.
        s.Frames(170);
        EXPECT_TRUE(game::NxAdmobManager::StandIn().IsBannerVisible()) << "not before 3 s";
        s.Frames(20);
        EXPECT_EQ(game::NxAdmobManager::StandIn().IsBannerVisible(), state == game::MenuState::MainMenu);
    }
    // The menu state is a process-wide static, so it is put back for the tests that follow.
    MenuGlobals::menuState = game::MenuState::MainMenu;
}
