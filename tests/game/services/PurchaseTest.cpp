#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ui/MessageBoxLayout.h"
#include "content/ui/StoreLayout.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/scene/GameObject.h"
#include "game/menu/MenuStoreManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/services/ServiceStandIns.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MessageBoxManager.h"
#include "game/menu/PopupIAPManager.h"
#include "game/menu/PurchaseFlow.h"
#include "game/save/SaveManager.h"
#include "game/services/NxIAPManager.h"
#include "game/services/PurchaseGrants.h"
#include "helpers/TempFolder.h"

using engine::ServiceOutcome;
using engine::ServiceStandIns;
using game::Globals;
using game::IAPProduct;
using game::LanguageHelper;
using game::NxIAPManager;

namespace {

// One process of the game as far as purchases go: a scene with the message box, the offer
// controller and the store wrapper. A second Game on the same folder is the next launch.
struct Game {
    // The order matters: the folder is opened first, then the stats are emptied before loading, so
    // nothing from an earlier Game in this process can pass for stored data. The class state is
    // likewise reset before the new NxIAPManager component exists.
    explicit Game(const std::string& folder, bool hold = false) {
        engine::PreferenceStore::Open(folder);
        Globals::playerStats = {};
        game::SaveManager::LoadPlayerStats();
        NxIAPManager::ResetClassState();
        world.BeginBuild();
        content::BuildMessageBoxLayout(world);
        auto* manager = world.CreateObject("Menu Manager");
        box = manager->AddComponent<game::MessageBoxManager>();
        popup = manager->AddComponent<game::PopupIAPManager>();
        iap = world.CreateObject("NxIAPManager")->AddComponent<NxIAPManager>();
        // Set before the world takes its first step, so the hold is in force from the first frame
        // on.
        iap->Store().holdAcknowledgements = hold;
        world.EndBuild();
        Step(0.1f);
    }
    // The body runs before the members are destroyed, so the folder is closed while the world
    // still exists. Nothing is saved here: a later Game sees just what had been written by then.
    ~Game() { engine::PreferenceStore::Close(); }
    // Runs whole frames of a sixtieth of a second until the time is covered, so 0.5 gives about 30
    // frames. Zero or less runs none.
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) world.Step(1.0f / 60);
    }
    engine::World world;
    // Borrowed from objects created in the world above, valid as long as this Game lives; nothing
    // here deletes them.
    game::MessageBoxManager* box = nullptr;
    game::PopupIAPManager* popup = nullptr;
    NxIAPManager* iap = nullptr;
};

class PurchaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Application::Reset();
        engine::Application::screenWidth = 1280;
        engine::Application::screenHeight = 720;
        game::MenuGlobals::Reset();
        Globals::hasDiscountCampaign = false;
        ServiceStandIns::Reset();
        LanguageHelper::LoadTables();
    }
    void TearDown() override {
        ServiceStandIns::Reset();
        NxIAPManager::ResetClassState();
        Globals::playerStats = {};
        engine::Application::Reset();
    }
    // googletest makes a new fixture object for each test, so each test has its own folder, while
    // the Games inside one test can share it.
    testsupport::TempFolder folder{"hedgehop-store"};
};

// What the profile should hold after buying this product once, starting from an empty profile:
// totals, not increments.
struct ProductCase {
    IAPProduct product;
    long long coins, gems;
    bool removeAds, doubleCoins;
    // The plane the product unlocks, or -1 when it unlocks none.
    int plane;
};

// StarterKit is the one row that mixes kinds: 20000 coins, 20 gems, no ads and plane 3. The
// amounts are written out here rather than read from the game, so a change to a pack must be made
// in both places.
constexpr ProductCase kProducts[] = {
    {IAPProduct::Coin1x, 20000, 0, false, false, -1},   {IAPProduct::Coin2x, 60000, 0, false, false, -1},
    {IAPProduct::Coin3x, 250000, 0, false, false, -1},  {IAPProduct::Coin4x, 700000, 0, false, false, -1},
    {IAPProduct::Coin5x, 1800000, 0, false, false, -1}, {IAPProduct::Gem1x, 0, 20, false, false, -1},
    {IAPProduct::Gem2x, 0, 60, false, false, -1},       {IAPProduct::Gem3x, 0, 250, false, false, -1},
    {IAPProduct::Gem4x, 0, 700, false, false, -1},      {IAPProduct::Gem5x, 0, 1800, false, false, -1},
    {IAPProduct::DoubleCoins, 0, 0, false, true, -1},   {IAPProduct::RemoveAds, 0, 0, true, false, -1},
    {IAPProduct::StarterKit, 20000, 20, true, false, 3}, {IAPProduct::Plane1, 0, 0, false, false, 6},
    {IAPProduct::Plane2, 0, 0, false, false, 11},       {IAPProduct::Plane3, 0, 0, false, false, 14},
};

// Compares whole totals with the row, so a repeated grant fails too: Coin1x given twice would read
// 40000 instead of 20000. When granted is false, coins and gems must be 0 and both flags off,
// which holds only for a profile that began empty.
void ExpectGranted(const ProductCase& c, bool granted, const std::string& where) {
    SCOPED_TRACE(where);
    const game::PlayerStats& s = Globals::playerStats;
    EXPECT_EQ(s.totalCoins, granted ? c.coins : 0);
    EXPECT_EQ(s.totalGems, granted ? c.gems : 0);
    EXPECT_EQ(s.hasPermanentRemoveAds, granted && c.removeAds);
    EXPECT_EQ(s.hasPermanentDoubleCoin, granted && c.doubleCoins);
    if (c.plane >= 0) {
        EXPECT_EQ(game::PurchaseGrants::IsPlaneUnlocked(c.plane), granted);
    }
}

} // namespace

// Every product under every answer of the store: what is given and stored, the box the player
// is left with, and that neither a second launch nor a restore gives it again.
TEST_F(PurchaseTest, EveryProductUnderEveryOutcome) {
    struct OutcomeCase {
        ServiceOutcome outcome;
        bool granted;
        const std::string& (*text)();
    };
    // The granted rows carry a null text because their message depends on the product and comes
    // from SuccessText. The check further down calls text only when granted is false, so a new
    // refused outcome needs a real function here.
    const OutcomeCase outcomes[] = {
        {ServiceOutcome::Success, true, nullptr},
        {ServiceOutcome::Late, true, nullptr},
        {ServiceOutcome::Cancel, false, &LanguageHelper::GetMessageBoxPurchaseFailText},
        {ServiceOutcome::Fail, false, &LanguageHelper::GetMessageBoxPurchaseFailText},
        {ServiceOutcome::Pending, false, &LanguageHelper::GetMessageBoxPurchasePendingText},
        {ServiceOutcome::Uninitialised, false, &LanguageHelper::GetMessageBoxPurchaseFailText},
    };
    // 16 products under 6 outcomes make 96 cases, each with a profile folder of its own so that
    // the totals start from zero.
    for (const ProductCase& c : kProducts) {
        for (const OutcomeCase& o : outcomes) {
            const std::string id = NxIAPManager::ProductId(c.product);
            const std::string where = id + " / " + std::string(engine::ServiceOutcomeName(o.outcome));
            SCOPED_TRACE(where);
            testsupport::TempFolder profile{"hedgehop-store-case"};
            // Chosen before the Game is built, because the outcome also governs how the store
            // connects, not just how it answers a purchase.
            ServiceStandIns::SetOutcome(ServiceStandIns::kStore, o.outcome);
            {
                Game g(profile.Path());
                g.Step(engine::StoreStandIn::kLateSeconds + 0.5f); // a late store has answered
                game::PurchaseFlow flow;
                flow.Begin(g.box, id, game::MessageBoxType::Info);
                // A store that never connected has no answer to wait for, so the waiting checks
                // are left out for it; the closing checks below still apply.
                if (o.outcome != ServiceOutcome::Uninitialised) {
                    // The waiting box: no button and no way out until the store answers.
                    EXPECT_TRUE(flow.IsWaiting());
                    EXPECT_FALSE(g.box->CanBeClosed());
                    EXPECT_FALSE(g.box->IsOKButtonShown());
                    EXPECT_EQ(g.box->Message(), LanguageHelper::GetPleaseWaitText());
                }
                // Long enough for the slowest case, a confirmation that also comes late, with half
                // a second to spare.
                g.Step(engine::StoreStandIn::kConfirmSeconds + engine::StoreStandIn::kLateSeconds + 0.5f);
                EXPECT_FALSE(flow.IsWaiting());
                EXPECT_TRUE(g.box->IsActive());
                EXPECT_TRUE(g.box->CanBeClosed());
                EXPECT_TRUE(g.box->IsOKButtonShown());
                EXPECT_EQ(g.box->Message(), o.granted ? game::PurchaseFlow::SuccessText(id) : o.text());
                // Whatever the answer was, the state must return to available, or the next
                // purchase could not begin.
                EXPECT_EQ(NxIAPManager::purchaseState, game::IAPPurchaseState::PurchaseAvailable);
                ExpectGranted(c, o.granted, "in the process");
                g.box->OnMessageBoxOKClicked();
                g.Step(1);
                EXPECT_FALSE(g.box->IsActive());
            }
            // The next launch reads what was stored, and is not given the purchase again.
            ServiceStandIns::SetOutcome(ServiceStandIns::kStore, ServiceOutcome::Success);
            // The store now connects normally, so anything it still owed from a cancelled, failed
            // or pending purchase would arrive in this launch. For those outcomes the totals must
            // stay at zero.
            Game next(profile.Path());
            next.Step(0.5f);
            ExpectGranted(c, o.granted, "after a restart");
            EXPECT_EQ(next.iap->RestorePurchases(), 0);
            ExpectGranted(c, o.granted, "after a restore");
        }
    }
}

// The profile is wiped; the store still holds the receipts of one-time products and gives them
// back at the next connection, and only those the profile lacks. Packs are never restored.
TEST_F(PurchaseTest, RestoreAfterAProfileResetGivesBackOnlyOneTimeProductsNotOwned) {
    {
        Game g(folder.Path());
        g.Step(0.2f);
        // Two one-time products and one pack. The step after each lets it finish, since a purchase
        // begun while another is under way is refused.
        for (IAPProduct p : {IAPProduct::RemoveAds, IAPProduct::Plane2, IAPProduct::Coin1x}) {
            ASSERT_TRUE(g.iap->PurchaseProduct(NxIAPManager::ProductId(p)));
            g.Step(1.2f);
        }
        EXPECT_EQ(Globals::playerStats.totalCoins, 20000);
        game::SaveManager::ResetGameData();
        // Writes the wiped profile to the folder, so that the next launch starts from it and
        // whatever it owns must have come from the store.
        game::SaveManager::SaveAllGameData();
    }
    Game next(folder.Path());
    next.Step(0.5f);
    const game::PlayerStats& s = Globals::playerStats;
    EXPECT_TRUE(s.hasPermanentRemoveAds);
    EXPECT_TRUE(game::PurchaseGrants::IsPlaneUnlocked(game::PurchaseGrants::kPlaneOfPlane2));
    EXPECT_FALSE(s.hasPermanentDoubleCoin);
    // Coin1x was bought above, yet its 20000 coins stay gone: a pack is used up when granted,
    // unlike the two one-time products.
    EXPECT_EQ(s.totalCoins, 0);
    EXPECT_EQ(next.iap->RestorePurchases(), 0) << "a second restore gives nothing";
}

// The player leaves the store (or the run ends) while the store is still answering: the coins
// are given all the same, once, with nobody listening.
TEST_F(PurchaseTest, APurchaseCompletingWithNoScreenListeningIsStillGrantedOnce) {
    ServiceStandIns::SetOutcome(ServiceStandIns::kStore, ServiceOutcome::Late);
    {
        Game g(folder.Path());
        // Lets the late store finish connecting first, so that the delay tested below is that of
        // the purchase itself.
        g.Step(engine::StoreStandIn::kLateSeconds + 0.5f);
        {
            game::PurchaseFlow flow;
            flow.Begin(g.box, NxIAPManager::ProductId(IAPProduct::Coin2x), game::MessageBoxType::Info);
        } // the screen is gone
        // Drops the remaining subscribers as well, not just the flow's, so the grant cannot depend
        // on a listener.
        NxIAPManager::ClearAllEvents();
        g.Step(engine::StoreStandIn::kConfirmSeconds + engine::StoreStandIn::kLateSeconds + 0.5f);
        // One Coin2x pack; a second grant, here or after the restart, would read 120000.
        EXPECT_EQ(Globals::playerStats.totalCoins, 60000);
    }
    Game next(folder.Path());
    next.Step(0.5f);
    EXPECT_EQ(Globals::playerStats.totalCoins, 60000);
}

// The grant reaches the disk and the process dies before the store hears "done": the store
// delivers the purchase again at the next launch, and the game recognises it.
TEST_F(PurchaseTest, KilledBeforeTheAcknowledgementTheCoinsStayAndAreNotGivenAgain) {
    {
        Game g(folder.Path(), /*hold=*/true);
        g.Step(0.2f);
        ASSERT_TRUE(g.iap->PurchaseProduct(NxIAPManager::ProductId(IAPProduct::Coin1x)));
        g.Step(1.2f);
        EXPECT_EQ(Globals::playerStats.totalCoins, 20000);
    } // killed: no acknowledgement, no further write
    // The first launch, with the hold off again, meets the purchase that was never acknowledged;
    // the second shows that it has settled. Both reload the stats from the folder, so 20000 is the
    // stored grant and 40000 would mean it was given again.
    for (int launch = 0; launch < 2; ++launch) {
        Game next(folder.Path());
        next.Step(0.5f);
        EXPECT_EQ(Globals::playerStats.totalCoins, 20000) << "launch " << launch;
    }
}

// Covers the two refusals made inside the call itself, an unknown id and a purchase already under
// way, and that neither blocks what follows.
TEST_F(PurchaseTest, RefusedPurchasesFailAtOnceAndNeverStick) {
    Game g(folder.Path());
    g.Step(0.2f);
    EXPECT_FALSE(g.iap->PurchaseProduct("coin9x"));
    EXPECT_EQ(NxIAPManager::lastFailReason, engine::StoreFailReason::UnknownProduct);
    ASSERT_TRUE(g.iap->PurchaseProduct(NxIAPManager::ProductId(IAPProduct::Gem1x)));
    EXPECT_FALSE(g.iap->PurchaseProduct(NxIAPManager::ProductId(IAPProduct::Gem2x))) << "one at a time";
    g.Step(1.2f);
    // Just Gem1x's 20: the refused Gem2x neither replaced the running purchase nor added its 60.
    EXPECT_EQ(Globals::playerStats.totalGems, 20);
    // An unknown id through the screens' path ends in a closable failure box, not a success.
    game::PurchaseFlow flow;
    flow.Begin(g.box, "coin9x", game::MessageBoxType::Info);
    EXPECT_FALSE(flow.IsWaiting());
    EXPECT_TRUE(g.box->CanBeClosed());
    EXPECT_EQ(g.box->Message(), LanguageHelper::GetMessageBoxPurchaseFailText());
}

TEST_F(PurchaseTest, TheStoreUnreachableKeepsTheDefaultPricesAndTheOfferFallsBackToTheNotice) {
    ServiceStandIns::SetOutcome(ServiceStandIns::kStore, ServiceOutcome::Uninitialised);
    Game g(folder.Path());
    g.Step(0.5f);
    EXPECT_EQ(NxIAPManager::requestState, game::IAPRequestState::NotAvailable);
    // The build's fallback texts ("1,99") read in the player's language.
    const std::string language = LanguageHelper::GetLanguage();
    LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
    EXPECT_EQ(NxIAPManager::Price(IAPProduct::Coin1x), "1.99");
    EXPECT_EQ(NxIAPManager::Price(IAPProduct::Plane3), "29.99");
    LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
    EXPECT_EQ(NxIAPManager::Price(IAPProduct::Coin1x), "1,99");
    EXPECT_EQ(NxIAPManager::Price(IAPProduct::Plane3), "29,99");
    // A store's own text is its own, whatever the language.
    NxIAPManager::productPrices[static_cast<size_t>(IAPProduct::Plane3)] = "US$29.99";
    EXPECT_EQ(NxIAPManager::Price(IAPProduct::Plane3), "US$29.99");
    LanguageHelper::SetLanguage(language);
    // The profile has no gems and the action costs 3, but with no store to sell a pack the player
    // gets the plain notice instead of an offer.
    g.popup->HandleGemPopup(3, [] {}, "InGameMenuManager", "OnSaveMeClicked");
    EXPECT_EQ(g.box->Message(), LanguageHelper::GetSpendGemsFailText());
}

TEST_F(PurchaseTest, TheOfferPicksTheSmallestPackThatCoversTheShortfall) {
    struct Case {
        long long shortfall;
        bool campaign;
        int pack;
    };
    // The edges follow the pack sizes: 20000 is exactly pack 1, and one coin more needs pack 2
    // with its 60000. 300000 is beyond pack 3's usual 250000, but the campaign on that pack makes
    // it enough. 5000000 exceeds even pack 5, and the largest pack is offered all the same.
    const Case cases[] = {{1, false, 1},      {20000, false, 1},  {20001, false, 2}, {60001, false, 3},
                          {300000, false, 4}, {300000, true, 3},  {5000000, false, 5}};
    for (const Case& c : cases) {
        Globals::hasDiscountCampaign = c.campaign;
        Globals::discountCampaignType = game::DiscountCampaignType::DiscountSet3;
        EXPECT_EQ(game::PopupIAPManager::CoinPackFor(c.shortfall), c.pack) << c.shortfall;
    }
    Globals::hasDiscountCampaign = false;
    // Gem packs go by the same rule: 3 fits in the 20 of pack 1, while 21 needs the 60 of pack 2.
    EXPECT_EQ(game::PopupIAPManager::GemPackFor(3), 1);
    EXPECT_EQ(game::PopupIAPManager::GemPackFor(21), 2);
}

// The offer, accepted and paid: the refused action runs again once the box is dismissed.
TEST_F(PurchaseTest, AnAcceptedOfferBuysThePackAndRetriesTheRefusedAction) {
    Game g(folder.Path());
    g.Step(0.2f);
    // One gem against a cost of 3 leaves 2 missing, which the 20 of Gem1x covers. The retry below
    // only counts its calls and spends nothing, so the total ends at 1 + 20 = 21.
    Globals::playerStats.totalGems = 1;
    int retries = 0;
    g.popup->HandleGemPopup(3, [&] { ++retries; }, "InGameMenuManager", "OnSaveMeClicked");
    EXPECT_EQ(g.box->messageBoxType, game::MessageBoxType::PopupIAPRequest);
    EXPECT_EQ(g.popup->lastProductId, NxIAPManager::ProductId(IAPProduct::Gem1x));
    EXPECT_EQ(g.popup->lastNeededGem, 2);
    g.box->OnMessageBoxOKClicked();
    g.box->OnMessageBoxOKClicked(); // a second press asks for nothing more
    EXPECT_EQ(g.box->Message(), LanguageHelper::GetPleaseWaitText());
    g.Step(1.2f);
    EXPECT_EQ(Globals::playerStats.totalGems, 21);
    EXPECT_EQ(g.box->Message(), LanguageHelper::GetMessageBoxPurchaseGemsText(20));
    // This press dismisses the success box, and that is what runs the refused action; the two
    // earlier presses must not have done so.
    g.box->OnMessageBoxOKClicked();
    EXPECT_EQ(retries, 1);
}

// The store's rows and badges follow the connection, what is owned and the day's campaign.
TEST_F(PurchaseTest, StoreRowsAndBadgesFollowTheConnectionOwnershipAndCampaign) {
    struct Case {
        ServiceOutcome outcome;
        bool ownsRemoveAds;
        bool campaign;
        const char* removeAdsValue; // nullptr: the price
        bool removeAdsButton;
        bool packsShown;
        bool badge4;
    };
    // Ownership comes before the connection: the third row owns the upgrade with the store
    // unreachable and still reads as purchased, not as unavailable. The packs follow the
    // connection alone.
    const Case cases[] = {
        {ServiceOutcome::Success, false, false, nullptr, true, true, false},
        {ServiceOutcome::Success, true, true, "UpgradeAlreadyPurchased", false, true, true},
        {ServiceOutcome::Uninitialised, true, false, "UpgradeAlreadyPurchased", false, false, false},
        {ServiceOutcome::Uninitialised, false, false, "UpgradeNotAvailable", false, false, false},
    };
    game::MenuStoreManager::RegisterButtonMethods();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ServiceOutcomeName(c.outcome)) + (c.ownsRemoveAds ? " owned" : ""));
        testsupport::TempFolder profile{"hedgehop-store-rows"};
        ServiceStandIns::SetOutcome(ServiceStandIns::kStore, c.outcome);
        engine::PreferenceStore::Open(profile.Path());
        // The stats are set directly instead of loaded, and before the world is built, so the
        // components find ownership and campaign already in place when they start.
        Globals::playerStats = {};
        Globals::playerStats.hasPermanentRemoveAds = c.ownsRemoveAds;
        Globals::hasDiscountCampaign = c.campaign;
        Globals::discountCampaignType = game::DiscountCampaignType::DiscountSet4;
        NxIAPManager::ResetClassState();
        engine::World world;
        world.BeginBuild();
        engine::Panel* canvas = content::UiKit::Screen(world, "Canvas");
        auto* manager = world.CreateObject("Menu Manager");
        content::StoreLayout::Build(world, canvas->transform(), manager, 600);
        content::BuildMessageBoxLayout(world);
        manager->AddComponent<game::MessageBoxManager>();
        auto* store = manager->AddComponent<game::MenuStoreManager>();
        world.CreateObject("NxIAPManager")->AddComponent<NxIAPManager>();
        world.EndBuild();
        for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
        store->ActivateStoreMenu(0);
        world.Step(1.0f / 60);
        // Looks among inactive objects too, since hidden rows are part of what is checked. The
        // name must exist in the built layout and carry a Label, as the result is used without a
        // null check.
        auto text = [&](const char* name) {
            return world.FindIncludingInactive(name)->GetComponent<engine::Label>()->text;
        };
        EXPECT_EQ(text("lblUpgradeRemoveAdsValue"),
                  c.removeAdsValue ? LanguageHelper::GetText(c.removeAdsValue)
                                   : NxIAPManager::Price(IAPProduct::RemoveAds));
        EXPECT_EQ(world.FindIncludingInactive("btnUpgradeRemoveAds")->activeSelf(), c.removeAdsButton);
        EXPECT_EQ(world.FindIncludingInactive("panelIAPCoin1")->activeSelf(), c.packsShown);
        EXPECT_EQ(world.FindIncludingInactive("panelIAPCoin4Bonus")->activeSelf(), c.badge4);
        // The campaign is set on pack 4, so the badge of pack 3 must stay hidden in all four
        // cases.
        EXPECT_FALSE(world.FindIncludingInactive("panelIAPCoin3Bonus")->activeSelf());
        // The campaign adds a quarter to the pack: 700,000 becomes 875,000.
        EXPECT_EQ(text("lblIAPCoin4Value"), c.campaign ? "875,000" : "700,000");
        engine::PreferenceStore::Close();
    }
    Globals::hasDiscountCampaign = false;
}
