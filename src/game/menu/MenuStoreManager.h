/*
 * Declares the component behind the store pop-up, with one handler for each button. The pack
 * handlers pass a fixed product straight to Buy, while the remaining purchase and restore handlers
 * first consult a stored row state. The private old values hold what was last drawn, so the
 * per-frame Update can stay idle until something changes.
 */
#pragma once
// The store pop-up ("panelIAP"): five coin packs and five gem packs with the store's prices and
// the campaign's bonus badges, and the remove-ads, double-coins and restore rows. Purchases go
// through NxIAPManager, which grants them; this screen shows the waiting and result boxes.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/NonconsumableState.h"
#include "game/menu/PurchaseFlow.h"
#include "game/services/IAPProduct.h"
#include "game/services/IAPRequestState.h"

namespace engine {
class Button;
class GameObject;
class Label;
} // namespace engine

namespace game {

class MenuPopupTweener;
class MessageBoxManager;

class MenuStoreManager : public engine::Component {
  public:
    // Applies to coins and gems alike. RefreshPacks counts from 1 up to and including this number,
    // and builds object names from it.
    static constexpr int kPackCount = 5;

    // The three row states are rewritten by each ResetLabels and start as not available, so their
    // buttons do nothing before the first one.
    NonconsumableState removeAdsState = NonconsumableState::NotAvailable;
    NonconsumableState doubleCoinsState = NonconsumableState::NotAvailable;
    NonconsumableState restorePurchasesState = NonconsumableState::NotAvailable;

    static void RegisterButtonMethods();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ActivateStoreMenu(float delay);
    void DeactivateStoreMenu(float delay);
    void ResetLabels();

    void OnMainStoreClicked();
    void OnStoreCloseClicked();
    // No state check in the pack handlers: their panels are hidden unless the product request
    // succeeded.
    void OnStoreCoin1Clicked() { Buy(IAPProduct::Coin1x); }
    void OnStoreCoin2Clicked() { Buy(IAPProduct::Coin2x); }
    void OnStoreCoin3Clicked() { Buy(IAPProduct::Coin3x); }
    void OnStoreCoin4Clicked() { Buy(IAPProduct::Coin4x); }
    void OnStoreCoin5Clicked() { Buy(IAPProduct::Coin5x); }
    void OnStoreGem1Clicked() { Buy(IAPProduct::Gem1x); }
    void OnStoreGem2Clicked() { Buy(IAPProduct::Gem2x); }
    void OnStoreGem3Clicked() { Buy(IAPProduct::Gem3x); }
    void OnStoreGem4Clicked() { Buy(IAPProduct::Gem4x); }
    void OnStoreGem5Clicked() { Buy(IAPProduct::Gem5x); }
    void OnStoreRemoveAdsClicked();
    void OnStoreDoubleCoinsClicked();
    void OnStoreRestorePurchasesClicked();

    const PurchaseFlow& Flow() const { return flow; }

  private:
    void Buy(IAPProduct product);
    void RefreshPacks();
    void RefreshRows();
    void SetRow(const char* valueName, const char* buttonName, NonconsumableState state, IAPProduct product);
    NonconsumableState RowState(IAPProduct product) const;

    MenuPopup popup;
    // May stay null if the object has no such component; the code here tests it before using it.
    MessageBoxManager* messageBox = nullptr;
    PurchaseFlow flow;
    // The request state, campaign flag and campaign type at the last redraw, with -1 standing for
    // no campaign.
    IAPRequestState oldRequestState = IAPRequestState::NotAvailable;
    bool oldHasDiscountCampaign = false;
    int oldDiscountType = -1;
    // False until the first ResetLabels, so Update cannot mistake the starting values above for
    // something already drawn.
    bool refreshed = false;
};

} // namespace game
