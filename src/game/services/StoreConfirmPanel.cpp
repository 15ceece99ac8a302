/*
 * Mirrors the store's confirm sheet in the scene. Awake looks up the panel and its labels once and
 * hides the panel. Update then asks the store each frame whether its sheet is showing, fills in
 * the labels and switches the panel to match, so the panel closes on the first update after the
 * store stops asking.
 */
#include "game/services/StoreConfirmPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/localization/LanguageHelper.h"
#include "game/services/NxIAPManager.h"
#include "game/services/PurchaseGrants.h"

namespace game {

std::string StoreConfirmPanel::ProductName(const std::string& productId) {
    const int index = NxIAPManager::IndexOf(productId);
    // An unknown id has no product to cast to, so the raw id is shown.
    if (index < 0) return productId;
    const auto product = static_cast<IAPProduct>(index);
    const PurchaseGrant g = PurchaseGrants::Preview(product);
    switch (product) {
    case IAPProduct::DoubleCoins: return LanguageHelper::GetText("UpgradeDoubleCoins");
    case IAPProduct::RemoveAds: return LanguageHelper::GetText("UpgradeRemoveAds");
    case IAPProduct::StarterKit: return LanguageHelper::GetText("StarterKit");
    case IAPProduct::Plane1:
    case IAPProduct::Plane2:
    case IAPProduct::Plane3: return LanguageHelper::GetPlaneNameText(g.planeIndex);
    default: break;
    }
    // Only packs get this far, and a pack gives either coins or gems, so zero coins means a gem
    // pack.
    return g.coins > 0 ? LanguageHelper::GetStoreCoinValueText(g.coins) : LanguageHelper::GetStoreGemValueText(g.gems);
}

void StoreConfirmPanel::Awake() {
    engine::World* world = gameObject()->world();
    panel = world->FindIncludingInactive(kPanelName);
    if (engine::GameObject* o = world->FindIncludingInactive(kProductLabelName))
        productLabel = o->GetComponent<engine::Label>();
    if (engine::GameObject* o = world->FindIncludingInactive(kPriceLabelName))
        priceLabel = o->GetComponent<engine::Label>();
    if (panel) panel->SetActive(false);
}

void StoreConfirmPanel::Update() {
    if (!panel) return;
    const engine::StoreProduct* product = nullptr;
    // Once the manager is destroyed, product stays null and the panel is hidden.
    if (!NxIAPManager::IsDestroyed()) {
        engine::StoreStandIn& store = NxIAPManager::Instance()->Store();
        if (store.IsConfirmShowing()) product = store.ConfirmProduct();
    }
    if (product) {
        if (productLabel) productLabel->text = ProductName(product->id);
        if (priceLabel) priceLabel->text = NxIAPManager::Price(static_cast<IAPProduct>(NxIAPManager::IndexOf(product->id)));
    }
    if (panel->activeSelf() != (product != nullptr)) panel->SetActive(product != nullptr);
}

} // namespace game
