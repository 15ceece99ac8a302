#pragma once
// The offer made when the player lacks coins or gems for something: the smallest pack that
// covers the shortfall, in the message box. Accepting starts the purchase; once the result box is
// dismissed and the player now has enough, the refused action is asked for again. Used by the
// menu's screens and by the run's revive and start-of-run offers alike.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/menu/PurchaseFlow.h"
#include "game/services/IAPProduct.h"

namespace game {

class MessageBoxManager;

class PopupIAPManager : public engine::Component {
  public:
    int lastNeededCoin = 0;
    int lastNeededGem = 0;
    std::string lastProductId;
    bool lastIsCoin = true;
    // The refused action, asked for again after a successful purchase; the two names are for
    // the log, as the caller gives them ("InGameMenuManager", "OnSaveMeClicked").
    std::function<void()> targetAction;
    std::string targetClass;
    std::string targetMethod;

    // The pack (1..5) that covers a shortfall: the smallest large enough, else the largest.
    static int CoinPackFor(long long shortfall);
    static int GemPackFor(long long shortfall);

    void Awake() override;
    void OnDestroy() override;

    // `value` is the full price of the refused action.
    void HandleCoinPopup(int value, std::function<void()> target, std::string tClass, std::string tMethod);
    void HandleGemPopup(int value, std::function<void()> target, std::string tClass, std::string tMethod);
    void OnPopupSellRequestClicked();
    void OnPopupSellResultClicked();
    void ShowCoinFailMessage();
    void ShowGemFailMessage();

    MessageBoxManager* Box() const { return messageBox; }
    const PurchaseFlow& Flow() const { return flow; }

  private:
    void Offer(bool coins, int value, std::function<void()> target, std::string tClass, std::string tMethod);

    MessageBoxManager* messageBox = nullptr;
    PurchaseFlow flow;
};

} // namespace game
