/*
 * Fills the store pop-up from the purchase service, the campaign data and the player's totals, and
 * turns button presses into purchases. ResetLabels redraws everything and notes the state it drew;
 * Update compares that note with the live state and redraws only on a difference. Buy hands the
 * product to the shared PurchaseFlow, whose result triggers another redraw. The row states
 * computed while drawing also decide whether the remove-ads, double-coins and restore handlers
 * act, so drawing and clicking follow the same rule.
 */
#include "game/menu/MenuStoreManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuPopupPanel.h"
#include "game/menu/MessageBoxManager.h"
#include "game/services/NxIAPManager.h"
#include "game/services/PurchaseGrants.h"

namespace game {

namespace {

// Ignores a missing object and skips the call when the state already matches, so redraws can use
// it freely.
void Show(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

engine::GameObject* FindAny(engine::World* world, const std::string& name) {
    return world ? world->FindIncludingInactive(name) : nullptr;
}

// A missing object or one without a label is passed over silently, so a misspelled name shows up
// only as text that never changes.
void SetText(engine::World* world, const std::string& name, const std::string& text) {
    if (engine::GameObject* o = FindAny(world, name))
        if (auto* label = o->GetComponent<engine::Label>()) label->text = text;
}

// Turns a pack number counted from 1 into its product: coin pack 3 becomes value 2, gem pack 3
// becomes Gem1x + 2. This relies on the enum listing the coin packs in a row from 0 and the gem
// packs in a row from Gem1x, so reordering it would sell the wrong pack.
IAPProduct Pack(bool coins, int n) {
    return static_cast<IAPProduct>((coins ? 0 : static_cast<int>(IAPProduct::Gem1x)) + n - 1);
}

} // namespace

void MenuStoreManager::RegisterButtonMethods() {
    const std::string c = "MenuStoreManager";
    GUIButton::Register(c, "OnMainStoreClicked", &MenuStoreManager::OnMainStoreClicked);
    GUIButton::Register(c, "OnStoreCloseClicked", &MenuStoreManager::OnStoreCloseClicked);
    GUIButton::Register(c, "OnStoreCoin1Clicked", &MenuStoreManager::OnStoreCoin1Clicked);
    GUIButton::Register(c, "OnStoreCoin2Clicked", &MenuStoreManager::OnStoreCoin2Clicked);
    GUIButton::Register(c, "OnStoreCoin3Clicked", &MenuStoreManager::OnStoreCoin3Clicked);
    GUIButton::Register(c, "OnStoreCoin4Clicked", &MenuStoreManager::OnStoreCoin4Clicked);
    GUIButton::Register(c, "OnStoreCoin5Clicked", &MenuStoreManager::OnStoreCoin5Clicked);
    GUIButton::Register(c, "OnStoreGem1Clicked", &MenuStoreManager::OnStoreGem1Clicked);
    GUIButton::Register(c, "OnStoreGem2Clicked", &MenuStoreManager::OnStoreGem2Clicked);
    GUIButton::Register(c, "OnStoreGem3Clicked", &MenuStoreManager::OnStoreGem3Clicked);
    GUIButton::Register(c, "OnStoreGem4Clicked", &MenuStoreManager::OnStoreGem4Clicked);
    GUIButton::Register(c, "OnStoreGem5Clicked", &MenuStoreManager::OnStoreGem5Clicked);
    GUIButton::Register(c, "OnStoreRemoveAdsClicked", &MenuStoreManager::OnStoreRemoveAdsClicked);
    GUIButton::Register(c, "OnStoreDoubleCoinsClicked", &MenuStoreManager::OnStoreDoubleCoinsClicked);
    GUIButton::Register(c, "OnStoreRestorePurchasesClicked", &MenuStoreManager::OnStoreRestorePurchasesClicked);
}

void MenuStoreManager::Awake() {
    engine::World* world = gameObject()->world();
    popup = MenuPopup(*world, MenuPopupPanel::Store, GetComponent<MenuManager>(), [this] { OnStoreCloseClicked(); });
    messageBox = GetComponent<MessageBoxManager>();
    ResetLabels();
}

// The flow's result callback captures this component, so the flow is stopped before the component
// goes away.
void MenuStoreManager::OnDestroy() { flow.Stop(); }

void MenuStoreManager::Update() {
    // Without a campaign the type counts as -1, so a leftover type value cannot look like a
    // change. The row states are compared as well, because a product can become owned while the
    // request state stays the same.
    const int type = Globals::hasDiscountCampaign ? static_cast<int>(Globals::discountCampaignType) : -1;
    if (refreshed && oldRequestState == NxIAPManager::requestState &&
        oldHasDiscountCampaign == Globals::hasDiscountCampaign && oldDiscountType == type &&
        removeAdsState == RowState(IAPProduct::RemoveAds) && doubleCoinsState == RowState(IAPProduct::DoubleCoins))
        return;
    ResetLabels();
}

void MenuStoreManager::ResetLabels() {
    // The snapshot is taken here rather than in Update, so a redraw asked for from elsewhere also
    // spares Update from repeating it.
    refreshed = true;
    oldRequestState = NxIAPManager::requestState;
    oldHasDiscountCampaign = Globals::hasDiscountCampaign;
    oldDiscountType = Globals::hasDiscountCampaign ? static_cast<int>(Globals::discountCampaignType) : -1;
    RefreshPacks();
    RefreshRows();
    // The menu's counters show what a purchase gave as soon as it is given.
    engine::World* world = gameObject()->world();
    // The totals are not among the values Update compares; a purchase made here reaches these
    // counters through the redraw in the flow's result callback.
    SetText(world, "panelCoinsValue", LanguageHelper::FormatNumber(Globals::playerStats.totalCoins));
    SetText(world, "panelGemsValue", LanguageHelper::FormatNumber(Globals::playerStats.totalGems));
}

void MenuStoreManager::RefreshPacks() {
    engine::World* world = gameObject()->world();
    const bool up = NxIAPManager::requestState == IAPRequestState::RequestSuccess;
    Show(FindAny(world, "lblIAPRequestWaiting"), NxIAPManager::requestState == IAPRequestState::RequestWaiting);
    Show(FindAny(world, "lblIAPRequestNotAvailable"), NxIAPManager::requestState == IAPRequestState::NotAvailable);
    // Campaign type 0 marks pack 3 and type 1 marks pack 4, for coins and gems alike. The 0 used
    // without a campaign matches no pack number, so every bonus badge goes off.
    const int bonusPack = Globals::hasDiscountCampaign ? 3 + static_cast<int>(Globals::discountCampaignType) : 0;
    for (bool coins : {true, false}) {
        const std::string kind = coins ? "Coin" : "Gem";
        for (int n = 1; n <= kPackCount; ++n) {
            const std::string base = "panelIAP" + kind + std::to_string(n);
            // Pack panels appear only after a successful product request; in the other states the
            // waiting or not-available label can take their place.
            Show(FindAny(world, base), up);
            const long long amount = coins ? PurchaseGrants::CoinPackAmount(n) : PurchaseGrants::GemPackAmount(n);
            SetText(world, "lblIAP" + kind + std::to_string(n) + "Value", LanguageHelper::FormatNumber(amount));
            SetText(world, "lblIAP" + kind + std::to_string(n) + "Price", NxIAPManager::Price(Pack(coins, n)));
            // Bonus badges are looked up from pack 3 on, the lowest pack a campaign can mark.
            if (n >= 3) Show(FindAny(world, base + "Bonus"), n == bonusPack);
        }
    }
}

NonconsumableState MenuStoreManager::RowState(IAPProduct product) const {
    // Ownership is tested first, so a bought product still reads as purchased when the store
    // cannot be reached.
    if (PurchaseGrants::IsOwned(product)) return NonconsumableState::AlreadyPurchased;
    return NxIAPManager::requestState == IAPRequestState::RequestSuccess ? NonconsumableState::Ready
                                                                          : NonconsumableState::NotAvailable;
}

void MenuStoreManager::SetRow(const char* valueName, const char* buttonName, NonconsumableState state,
                              IAPProduct product) {
    engine::World* world = gameObject()->world();
    // Starts from the not-available text, which the two other states replace. The button shows
    // only when Ready, so an owned product offers nothing to press.
    std::string text = LanguageHelper::GetUpgradeNotAvailableText();
    if (state == NonconsumableState::AlreadyPurchased) text = LanguageHelper::GetUpgradeAlreadyPurchasedText();
    if (state == NonconsumableState::Ready) text = NxIAPManager::Price(product);
    SetText(world, valueName, text);
    Show(FindAny(world, buttonName), state == NonconsumableState::Ready);
}

void MenuStoreManager::RefreshRows() {
    // Stored before drawing, because the click handlers and Update both read these fields later.
    removeAdsState = RowState(IAPProduct::RemoveAds);
    doubleCoinsState = RowState(IAPProduct::DoubleCoins);
    restorePurchasesState = NxIAPManager::requestState == IAPRequestState::RequestSuccess
                                ? NonconsumableState::Ready
                                : NonconsumableState::NotAvailable;
    SetRow("lblUpgradeRemoveAdsValue", "btnUpgradeRemoveAds", removeAdsState, IAPProduct::RemoveAds);
    SetRow("lblUpgradeDoubleCoinsValue", "btnUpgradeDoubleCoins", doubleCoinsState, IAPProduct::DoubleCoins);
    engine::World* world = gameObject()->world();
    const bool restoreReady = restorePurchasesState == NonconsumableState::Ready;
    SetText(world, "lblUpgradeRestorePurchasesValue", restoreReady ? "" : LanguageHelper::GetUpgradeNotAvailableText());
    Show(FindAny(world, "btnUpgradeRestorePurchases"), restoreReady);
}

// The store dims what it opens over, whose buttons beside it (a wide screen leaves the main
// menu's and the garage's in view) would otherwise open other pop-ups over it.
void MenuStoreManager::ActivateStoreMenu(float delay) {
    // Redrawn before opening, so the panel does not come up with outdated prices or totals.
    ResetLabels();
    popup.Open(delay);
    if (auto* menu = GetComponent<MenuManager>()) menu->ActivateTransparentBackground();
}

void MenuStoreManager::DeactivateStoreMenu(float delay) {
    flow.Stop(); // a purchase still running is granted all the same
    popup.Close(delay);
    if (auto* menu = GetComponent<MenuManager>()) menu->DeactivateTransparentBackground();
}

void MenuStoreManager::OnMainStoreClicked() {
    if (!MenuManager::ButtonsReady()) return;
    ActivateStoreMenu(0);
}

// The click lock is checked here and not in DeactivateStoreMenu, so code calling that directly
// closes the store even during the lock.
void MenuStoreManager::OnStoreCloseClicked() {
    if (!MenuManager::ButtonsReady()) return;
    DeactivateStoreMenu(0);
}

void MenuStoreManager::Buy(IAPProduct product) {
    // An active box may belong to a purchase still in progress, so a further press is ignored
    // instead of starting another.
    if (messageBox && messageBox->IsActive()) return;
    flow.Begin(messageBox, NxIAPManager::ProductId(product), MessageBoxType::Info);
    // Success or failure makes no difference here: the redraw reads ownership and totals afresh.
    flow.onResult = [this](bool) { ResetLabels(); };
}

void MenuStoreManager::OnStoreRemoveAdsClicked() {
    if (removeAdsState == NonconsumableState::Ready) Buy(IAPProduct::RemoveAds);
}

void MenuStoreManager::OnStoreDoubleCoinsClicked() {
    if (doubleCoinsState == NonconsumableState::Ready) Buy(IAPProduct::DoubleCoins);
}

void MenuStoreManager::OnStoreRestorePurchasesClicked() {
    // Uses the state from the last redraw, and like Buy does nothing while a box is up.
    if (restorePurchasesState != NonconsumableState::Ready || (messageBox && messageBox->IsActive())) return;
    NxIAPManager* iap = NxIAPManager::Instance();
    // Without a service instance the count is 0, so the player gets the nothing-to-restore message
    // rather than silence.
    const int restored = iap ? iap->RestorePurchases() : 0;
    ResetLabels();
    if (messageBox)
        messageBox->MoveIn(MessageBoxType::Info,
                           restored > 0 ? LanguageHelper::GetUpgradeRestoreSuccessText()
                                        : LanguageHelper::GetStoreRestoreNothingText(),
                           LanguageHelper::GetMessageBoxOKText(), false, true, false);
}

} // namespace game
