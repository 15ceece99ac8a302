/*
 * Answers a purchase the player cannot pay for by trying three ways in turn: the handler, the coin
 * popup on the instance, then a message box. The first one found ends the call.
 */
#include "game/menu/CoinOffer.h"

#include "engine/scene/GameObject.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MessageBoxManager.h"
#include "game/menu/PopupIAPManager.h"

namespace game {

CoinOffer::Handler CoinOffer::handler;

void CoinOffer::Open(int cost, engine::GameObject* instance, const std::string& className,
                     const std::string& methodName) {
    if (handler) {
        handler(cost, instance, className, methodName);
        return;
    }
    // The store's coin offer, which asks for the refused action again once the coins are there.
    if (auto* popup = instance ? instance->GetComponent<PopupIAPManager>() : nullptr) {
        // The lambda copies both names, since the references may be gone when it runs; the
        // instance is kept as a bare pointer and must still exist then.
        popup->HandleCoinPopup(
            cost, [instance, className, methodName] { GUIButton::Call(className, methodName, *instance); }, className,
            methodName);
        return;
    }
    MessageBoxManager* box = instance ? instance->GetComponent<MessageBoxManager>() : nullptr;
    if (box)
        box->MoveIn(MessageBoxType::Info, LanguageHelper::GetText("SpendCoinsFail"),
                    LanguageHelper::GetText("MessageBoxOK"), false, true, false);
}

} // namespace game
