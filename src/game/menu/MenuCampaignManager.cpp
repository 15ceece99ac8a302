/*
 * Chooses the campaign the main menu advertises, and runs its button, the starter-kit panel and
 * the advertising on entry. Every FixedUpdate makes the choice afresh, writes it to Globals and
 * shows or hides the button to match; a click reads those Globals to open the kit panel or the
 * store. Awake finds the scene objects that Start then hides. A purchase reports back through the
 * flow's result handler, which closes the panel on success.
 */
#include "game/menu/MenuCampaignManager.h"

#include <cstdio>

#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuPopupPanel.h"
#include "game/menu/MenuStoreManager.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "game/services/IAPProduct.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxIAPManager.h"
#include "game/services/PopupAddManager.h"
#include "game/services/PurchaseGrants.h"

namespace game {

// The kit's plane is named in two places; the build stops if one changes without the other.
static_assert(MenuGlobals::kStarterKitPlaneIndex == PurchaseGrants::kPlaneOfStarterKit,
              "the campaign offers the plane the starter kit gives");

// Works from its arguments alone. The kit is tested first, so on the 5th a player who can still
// get it sees the kit and not the discount, and the two flags are never set together.
CampaignChoice MenuCampaignManager::Choose(const PlayerStats& stats, bool starterKitPlaneLocked,
                                           IAPRequestState store, int dayOfMonth) {
    CampaignChoice c;
    const bool storeUp = store == IAPRequestState::RequestSuccess;
    if (!stats.hasPermanentRemoveAds && starterKitPlaneLocked && storeUp &&
        stats.lifetimePlayCount < kStarterKitMaxPlayCount) {
        c.starterKit = true;
        return c;
    }
    if (!storeUp) return c;
    switch (dayOfMonth) {
    case 5:
        c.discountType = DiscountCampaignType::DiscountSet3;
        break;
    case 15:
        c.discountType = DiscountCampaignType::DiscountSet4;
        break;
    case 25:
        c.discountType = DiscountCampaignType::DiscountSet5;
        break;
    default:
        // On other days the type keeps its default while the discount flag stays false, so a
        // caller must test the flag before using the type.
        return c;
    }
    c.discount = true;
    return c;
}

// At 22:58:57 local time 3662 seconds are left, written as 01:01:02.
std::string MenuCampaignManager::TimeLeftToday(int64_t localSeconds) {
    int64_t ofDay = localSeconds % kSecondsPerDay;
    // The remainder of a negative time is negative: -1 becomes the last second of the day, with 0
    // left.
    if (ofDay < 0) ofDay += kSecondsPerDay;
    // Up to 23:59:59.999 of today, shown in whole seconds.
    const int64_t left = kSecondsPerDay - 1 - ofDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                  static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
    return text;
}

bool MenuCampaignManager::StarterKitPlaneLocked() {
    return !PurchaseGrants::IsPlaneUnlocked(MenuGlobals::iap_StarterKitPlane_Index);
}

// These names must match the ones the scene's buttons carry, and must be registered before those
// buttons wake, or GUIButton hides them.
void MenuCampaignManager::RegisterButtonMethods() {
    const std::string c = "MenuCampaignManager";
    GUIButton::Register(c, "OnMainCampaignClicked", &MenuCampaignManager::OnMainCampaignClicked);
    GUIButton::Register(c, "OnStarterKitBuyClicked", &MenuCampaignManager::OnStarterKitBuyClicked);
    GUIButton::Register(c, "OnStarterKitCloseClicked", &MenuCampaignManager::OnStarterKitCloseClicked);
}

// Leaves missing objects and those already in the wanted state alone, so it can be called every
// step.
void MenuCampaignManager::SetShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// --- creation ---

void MenuCampaignManager::Awake() {
    engine::World& world = *gameObject()->world();
    menu = GetComponent<MenuManager>();
    store = GetComponent<MenuStoreManager>();
    messageBox = GetComponent<MessageBoxManager>();
    campaignButton = world.FindIncludingInactive("btnMainCampaign");
    dailyOffer = world.FindIncludingInactive("panelMainCampaignDailyOffer");
    header = world.FindComponentIncludingInactive<engine::Label>("lblMainCampaignHeader");
    timer = world.FindComponentIncludingInactive<engine::Label>("lblMainCampaignTimer");
    dailyOfferText = world.FindComponentIncludingInactive<engine::Label>("lblMainCampaignDailyOffer");
    moreGamesButton = world.FindIncludingInactive("btnMainMoreGames");
    buyLabel = world.FindComponentIncludingInactive<engine::Label>("lblStarterKitBuy");
    // The popup is given the same close handler as the close button, so both ways out save and
    // return to the main menu.
    starterKitPopup = MenuPopup(world, MenuPopupPanel::StarterKit, menu, [this] { OnStarterKitCloseClicked(); });
    RefreshTexts();
}

// Hides everything to agree with the cleared flag; the first FixedUpdate that finds a campaign
// shows it again.
void MenuCampaignManager::Start() {
    for (engine::GameObject* o : {campaignButton, dailyOffer})
        SetShown(o, false);
    if (header) SetShown(header->gameObject(), false);
    if (timer) SetShown(timer->gameObject(), false);
    isCampaignButtonActive = false;
    StartPopupAdShower();
}

void MenuCampaignManager::OnDestroy() {
    // The flow's result handler captures this object, so the flow is stopped as the object goes.
    flow.Stop();
}

void MenuCampaignManager::RefreshTexts() {
    campaignStarterKitStr = LanguageHelper::GetStarterKitText();
    campaignBonus25Str = LanguageHelper::GetBonus25Text();
}

// --- every physics step ---

void MenuCampaignManager::FixedUpdate() {
    // One reading serves both the day and the countdown, so the two cannot fall on different sides
    // of midnight.
    const int64_t now = engine::Clock::NowLocalSeconds();
    const CampaignChoice c = Choose(Globals::playerStats, StarterKitPlaneLocked(), NxIAPManager::requestState,
                                    engine::Clock::FromSeconds(now).day);
    Globals::hasStarterKitCampaign = c.starterKit;
    Globals::hasDiscountCampaign = c.discount;
    // Keeps the last type when no discount runs; it has meaning only while hasDiscountCampaign is
    // true.
    if (c.discount) Globals::discountCampaignType = c.discountType;
    Globals::hasAnyCampaign = c.Any();
    if (!c.Any()) {
        // Runs once, on the step the campaign ends, because HideCampaign clears the flag.
        if (isCampaignButtonActive) HideCampaign();
        return;
    }
    ShowCampaign(c, engine::Time::deltaTime());
    if (c.discount && timer) timer->text = TimeLeftToday(now);
}

void MenuCampaignManager::ShowCampaign(const CampaignChoice& c, float step) {
    if (isCampaignButtonClicked) {
        // Once clicked, the button stops blinking and the daily offer stays hidden, as a true
        // blink means hidden.
        campaignBlink = true;
    } else {
        campaignBlinkTimer += step;
        if (campaignBlinkTimer > kBlinkPhase) {
            // Starts from zero and drops the overshoot, so a phase lasts up to one step longer
            // than kBlinkPhase.
            campaignBlinkTimer = 0;
            campaignBlink = !campaignBlink;
        }
    }
    if (!isCampaignButtonActive) {
        SetShown(campaignButton, true);
        if (header) SetShown(header->gameObject(), true);
        SetShown(moreGamesButton, false);
        // Guards the block above, so the swap with the more-games button is made once per campaign
        // and not on every step.
        isCampaignButtonActive = true;
    }
    SetShown(dailyOffer, !campaignBlink);
    // The language may change while the menu is open: the header follows it.
    RefreshTexts();
    if (header) {
        header->text = c.starterKit ? campaignStarterKitStr : campaignBonus25Str;
    }
    // Alone on the button a text sits in the middle; with the countdown it makes room above it.
    for (engine::Label* text : {header, dailyOfferText})
        if (text) text->SetPosition({0, c.starterKit ? 0.0f : kHeaderRaise});
    // Only the discount ends with the day, so the kit shows no countdown.
    if (timer) SetShown(timer->gameObject(), !c.starterKit);
}

void MenuCampaignManager::HideCampaign() {
    SetShown(moreGamesButton, true);
    for (engine::GameObject* o : {campaignButton, dailyOffer})
        SetShown(o, false);
    if (header) SetShown(header->gameObject(), false);
    if (timer) SetShown(timer->gameObject(), false);
    isCampaignButtonActive = false;
}

// --- entry advertising ---

void MenuCampaignManager::StartPopupAdShower() {
    StartCoroutine(PopupAdShower(), "PopupAdShower");
}

void MenuCampaignManager::StartHideBannerLater() {
    StartCoroutine(HideBannerLater(), "HideBannerLater");
}

// Runs as a chain of waits: first the banner, then the pop-up ad, then the caching of an
// interstitial.
engine::Routine MenuCampaignManager::PopupAdShower() {
    co_await engine::WaitForSeconds{kBannerDelay};
    // Banners wait for the player's third finished run.
    if (Globals::playerStats.lifetimePlayCount > NxAdmobManager::kBannerAfterRuns) {
        NxAdmobManager::ShowTopBanner(true);
    } else {
        NxAdmobManager::HideBanner();
        // A coroutine of its own, so its wait does not hold up the pop-up ad below.
        StartHideBannerLater();
    }
    co_await engine::WaitForSeconds{kPopupAdDelay};
    // Tested after both waits, so a rate-us pop-up that came up meanwhile counts too; leaving here
    // also skips the caching.
    if (MenuGlobals::hasRateUsPopupShown) co_return; // one pop-up on an entry is enough
    PopupAddManager::ShowPopupAd(PopupAddType::MenuAd);
    co_await engine::WaitForSeconds{kCacheInterstitialDelay};
    PopupAddManager::CacheAdmobInterstitial();
}

engine::Routine MenuCampaignManager::HideBannerLater() {
    co_await engine::WaitForSeconds{kHideBannerLaterDelay};
    // Read after the wait, so the banner is left alone if the player is on the main menu by then.
    if (MenuGlobals::menuState != MenuState::MainMenu) NxAdmobManager::HideBanner();
}

// --- the starter-kit panel ---

void MenuCampaignManager::ActivateStarterKitMenu(float delay) { starterKitPopup.Open(delay); }

void MenuCampaignManager::DeactivateStarterKitMenu(float delay) { starterKitPopup.Close(delay); }

void MenuCampaignManager::OnMainCampaignClicked() {
    if (!MenuManager::ButtonsReady()) return;
    isCampaignButtonClicked = true;
    if (Globals::hasStarterKitCampaign) {
        // Written before the panel opens, so it appears with the current language and price.
        WriteStarterKitPanel();
        if (menu) menu->DeactivateMainMenu(0);
        ActivateStarterKitMenu(0);
    } else if (Globals::hasDiscountCampaign && store) {
        store->ActivateStoreMenu(0);
    }
}

// What the kit gives, in the language of the moment, and the store's price on the buy button.
void MenuCampaignManager::WriteStarterKitPanel() {
    engine::World& world = *gameObject()->world();
    auto write = [&world](const char* name, const std::string& text) {
        if (auto* label = world.FindComponentIncludingInactive<engine::Label>(name)) label->text = text;
    };
    auto* garage = GetComponent<MenuGarageManager>();
    const int plane = MenuGlobals::iap_StarterKitPlane_Index;
    // Without a garage or its name callback the caption is left empty.
    write("panelStarterKitPlaneCaption",
          garage && garage->planeDisplayName ? garage->planeDisplayName(plane) : "");
    write("panelStarterKitCoinsCaption",
          LanguageHelper::GetStoreCoinValueText(PurchaseGrants::kStarterKitCoins));
    write("panelStarterKitGemsCaption",
          LanguageHelper::GetStoreGemValueText(PurchaseGrants::kStarterKitGems));
    if (buyLabel)
        buyLabel->text =
            LanguageHelper::GetMessageBoxBuyText() + " (" + NxIAPManager::Price(IAPProduct::StarterKit) + ")";
}

void MenuCampaignManager::OnStarterKitBuyClicked() {
    // Ignores a press when the panel is closed or a message box is already up.
    if (!MenuGlobals::isPanelStarterKitActive || (messageBox && messageBox->IsActive())) return;
    flow.Begin(messageBox, NxIAPManager::ProductId(IAPProduct::StarterKit), MessageBoxType::Info);
    flow.onResult = [this](bool success) {
        if (store) store->ResetLabels(); // the counters show the kit's coins and gems
        // A failed purchase leaves the panel open for another try.
        if (success) ForceCloseStarterKitMenu();
    };
}

// The common way out for the close button and a finished purchase; callers decide whether closing
// is allowed.
void MenuCampaignManager::CloseStarterKitPanel() {
    SaveManager::SaveSettings();
    SaveManager::SaveLanguage();
    SaveManager::SaveAllGameData();
    if (menu) menu->DeactivateTransparentBackground();
    DeactivateStarterKitMenu(0);
    if (menu) menu->ActivateMainMenu(0);
}

void MenuCampaignManager::OnStarterKitCloseClicked() {
    if (MenuManager::ButtonsReady()) CloseStarterKitPanel();
}

// After the purchase: the panel goes whatever the click lock says.
void MenuCampaignManager::ForceCloseStarterKitMenu() {
    // The panel may have been closed while the purchase ran; without this test the saving and the
    // return to the main menu would run a second time.
    if (MenuGlobals::isPanelStarterKitActive) CloseStarterKitPanel();
}

} // namespace game
