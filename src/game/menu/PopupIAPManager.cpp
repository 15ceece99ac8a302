/*
 * Turns a lack of coins or gems into an offer, a purchase and a second try at the refused action.
 * Offer picks the pack, stores the action and opens the request box. That box's button starts the
 * PurchaseFlow, whose result box leads back here, where the stored action is called if the balance
 * passes the check. Awake must have found a message box first, since without one Offer does
 * nothing.
 */
#include "game/menu/PopupIAPManager.h"

#include "engine/core/Log.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MessageBoxManager.h"
#include "game/services/NxIAPManager.h"
#include "game/services/PurchaseGrants.h"

namespace game {

namespace {

// Tries packs from 1 upwards, so the first match is the smallest only if the amounts rise with the
// number. With amounts of 100, 300 and 700, a shortfall of 250 gives pack 2.
int PackFor(long long shortfall, long long (*amount)(int)) {
    for (int pack = 1; pack <= 5; ++pack)
        if (amount(pack) >= shortfall) return pack;
    // No pack covers the shortfall, so the largest is offered although one purchase will not be
    // enough.
    return 5;
}

} // namespace

int PopupIAPManager::CoinPackFor(long long shortfall) { return PackFor(shortfall, PurchaseGrants::CoinPackAmount); }
int PopupIAPManager::GemPackFor(long long shortfall) { return PackFor(shortfall, PurchaseGrants::GemPackAmount); }

void PopupIAPManager::Awake() {
    messageBox = GetComponent<MessageBoxManager>();
    if (!messageBox) {
        engine::Log::Warning("PopupIAPManager: no message box beside it; offers show nothing");
        return;
    }
    // Both callbacks hold a raw pointer to this component, which is why OnDestroy clears them.
    messageBox->onPopupSellRequest = [this] { OnPopupSellRequestClicked(); };
    messageBox->onPopupSellResult = [this] { OnPopupSellResultClicked(); };
}

void PopupIAPManager::OnDestroy() {
    // Drops the store event handlers too, so a late answer no longer reaches this component's
    // flow.
    flow.Stop();
    if (messageBox) {
        messageBox->onPopupSellRequest = nullptr;
        messageBox->onPopupSellResult = nullptr;
    }
}

void PopupIAPManager::HandleCoinPopup(int value, std::function<void()> target, std::string tClass,
                                      std::string tMethod) {
    Offer(true, value, std::move(target), std::move(tClass), std::move(tMethod));
}

void PopupIAPManager::HandleGemPopup(int value, std::function<void()> target, std::string tClass,
                                     std::string tMethod) {
    Offer(false, value, std::move(target), std::move(tClass), std::move(tMethod));
}

void PopupIAPManager::Offer(bool coins, int value, std::function<void()> target, std::string tClass,
                            std::string tMethod) {
    if (!messageBox) return;
    const PlayerStats& stats = Globals::playerStats;
    // The price is widened before the subtraction, so the difference is taken in 64 bits. It is
    // negative when the player already has more than the price.
    const long long shortfall = static_cast<long long>(value) - (coins ? stats.totalCoins : stats.totalGems);
    // Prices and product ids are used below, so without a successful product request only the
    // plain refusal is shown and the previously stored offer stays as it was.
    if (NxIAPManager::requestState != IAPRequestState::RequestSuccess) {
        coins ? ShowCoinFailMessage() : ShowGemFailMessage();
        return;
    }
    lastIsCoin = coins;
    (coins ? lastNeededCoin : lastNeededGem) = static_cast<int>(shortfall < 0 ? 0 : shortfall);
    targetAction = std::move(target);
    targetClass = std::move(tClass);
    targetMethod = std::move(tMethod);
    const int pack = coins ? CoinPackFor(shortfall) : GemPackFor(shortfall);
    // Needs the five coin products, and likewise the five gem products, to have consecutive enum
    // values: pack 1 gives Coin1x itself, pack 3 the value two above it.
    const IAPProduct product = static_cast<IAPProduct>(
        (coins ? static_cast<int>(IAPProduct::Coin1x) : static_cast<int>(IAPProduct::Gem1x)) + pack - 1);
    lastProductId = NxIAPManager::ProductId(product);
    const std::string& price = NxIAPManager::Price(product);
    const std::string text =
        coins ? LanguageHelper::GetStoreSellCoinsMessageText(shortfall, PurchaseGrants::CoinPackAmount(pack), price)
              : LanguageHelper::GetStoreSellGemsMessageText(shortfall, PurchaseGrants::GemPackAmount(pack), price);
    messageBox->MoveIn(MessageBoxType::PopupIAPRequest, text, LanguageHelper::GetMessageBoxBuyText(), true, true,
                       false);
}

void PopupIAPManager::OnPopupSellRequestClicked() {
    // Empty until an offer has been made, so there is nothing to buy yet.
    if (lastProductId.empty()) return;
    flow.Begin(messageBox, lastProductId, MessageBoxType::PopupIAPResult);
}

void PopupIAPManager::OnPopupSellResultClicked() {
    const PlayerStats& stats = Globals::playerStats;
    const int have = lastIsCoin ? stats.totalCoins : stats.totalGems;
    const int need = lastIsCoin ? lastNeededCoin : lastNeededGem;
    // The shortfall recorded at the offer, not the price: the player may have spent meanwhile.
    if (have < need || !targetAction) return;
    MenuGlobals::menuAnimationTimer = 5; // lifts the click lock for the retried handler
    engine::Log::Info("PopupIAPManager: asking " + targetClass + "." + targetMethod + " again");
    // Called through a copy because the action may be refused again and come back into Offer,
    // which replaces targetAction while the call is still running.
    auto action = targetAction;
    action();
}

void PopupIAPManager::ShowCoinFailMessage() {
    if (messageBox)
        messageBox->MoveIn(MessageBoxType::Info, LanguageHelper::GetSpendCoinsFailText(),
                           LanguageHelper::GetMessageBoxOKText(), false, true, false);
}

void PopupIAPManager::ShowGemFailMessage() {
    if (messageBox)
        messageBox->MoveIn(MessageBoxType::Info, LanguageHelper::GetSpendGemsFailText(),
                           LanguageHelper::GetMessageBoxOKText(), false, true, false);
}

} // namespace game
