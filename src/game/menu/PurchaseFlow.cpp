/*
 * Runs one purchase between the store's events and the message box. Begin shows the waiting box,
 * subscribes to the three store events and then asks for the product. An answer reaches
 * OnCompleted or OnFailed, and both end in Finish, which unsubscribes, turns the box into a
 * closable result and calls onResult. The waiting flag lets only the first matching answer
 * through.
 */
#include "game/menu/PurchaseFlow.h"

#include "game/localization/LanguageHelper.h"
#include "game/menu/MessageBoxManager.h"
#include "game/services/NxIAPManager.h"

namespace game {

// Reads the latest grant, so it must be called before another grant replaces it. A product that is
// not consumable, or a grant of neither coins nor gems, gets the general text.
std::string PurchaseFlow::SuccessText(const std::string& productId) {
    const PurchaseGrant& g = NxIAPManager::lastGrant;
    const bool pack = NxIAPManager::IsProductConsumable(productId);
    if (pack && g.coins > 0) return LanguageHelper::GetMessageBoxPurchaseCoinsText(g.coins);
    if (pack && g.gems > 0) return LanguageHelper::GetMessageBoxPurchaseGemsText(g.gems);
    return LanguageHelper::GetUpgradePurchaseSuccessText();
}

std::string PurchaseFlow::FailureText() {
    return NxIAPManager::lastFailReason == engine::StoreFailReason::Deferred
               ? LanguageHelper::GetMessageBoxPurchasePendingText()
               : LanguageHelper::GetMessageBoxPurchaseFailText();
}

void PurchaseFlow::Begin(MessageBoxManager* messageBox, const std::string& id, MessageBoxType type) {
    // Drops the handlers of an earlier purchase, which would otherwise stay subscribed once their
    // tokens are overwritten.
    Stop();
    box = messageBox;
    productId = id;
    resultType = type;
    if (box) {
        // The waiting box: no button, no back key, until the store answers.
        if (!box->IsActive())
            box->MoveIn(MessageBoxType::PopupIAPResult, LanguageHelper::GetPleaseWaitText(),
                        LanguageHelper::GetMessageBoxOKText(), false, false, false);
        // Set even after MoveIn, because a box already open from the offer skips that call and
        // still has its old type and buttons.
        box->SetMessageBoxType(MessageBoxType::PopupIAPResult);
        box->SetCanBeClosed(false);
        box->SetMessage(LanguageHelper::GetPleaseWaitText());
        box->SetOKButtonText(LanguageHelper::GetMessageBoxOKText());
        box->SetOKButtonActive(false);
        box->SetCloseButtonActive(false);
    }
    // The flag and handlers come before the purchase call, so an answer given during that call is
    // not lost.
    waiting = true;
    completedToken = NxIAPManager::iapPurchaseCompletedEvent.Add([this](const std::string& p) { OnCompleted(p); });
    restoreToken = NxIAPManager::iapPurchaseRestoreEvent.Add([this](const std::string& p) { OnCompleted(p); });
    failedToken = NxIAPManager::iapPurchaseFailedEvent.Add([this] { OnFailed(); });
    NxIAPManager* iap = NxIAPManager::Instance();
    if (!iap || !iap->PurchaseProduct(productId)) {
        // Replaces an older reason; a leftover Deferred would make FailureText say the purchase is
        // pending.
        if (!iap) NxIAPManager::lastFailReason = engine::StoreFailReason::StoreUnavailable;
        OnFailed();
    }
}

void PurchaseFlow::Stop() {
    // A token of 0 means not subscribed, so Stop can be called repeatedly.
    if (completedToken) NxIAPManager::iapPurchaseCompletedEvent.Remove(completedToken);
    if (restoreToken) NxIAPManager::iapPurchaseRestoreEvent.Remove(restoreToken);
    if (failedToken) NxIAPManager::iapPurchaseFailedEvent.Remove(failedToken);
    completedToken = failedToken = restoreToken = 0;
    waiting = false;
}

void PurchaseFlow::OnCompleted(const std::string& id) {
    if (!waiting || id != productId) return; // another product delivered meanwhile
    Finish(true, SuccessText(id));
}

void PurchaseFlow::OnFailed() {
    if (!waiting) return;
    Finish(false, FailureText());
}

void PurchaseFlow::Finish(bool success, const std::string& text) {
    // Comes before onResult, so a callback that begins another purchase does not have it stopped
    // here.
    Stop();
    if (box) {
        box->SetMessageBoxType(resultType);
        box->SetMessage(text);
        box->SetOKButtonText(LanguageHelper::GetMessageBoxOKText());
        box->SetCanBeClosed(true);
        box->SetOKButtonActive(true);
        box->SetCloseButtonActive(true);
    }
    if (onResult) onResult(success);
}

} // namespace game
