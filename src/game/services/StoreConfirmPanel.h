#pragma once
// The store's own confirm sheet, drawn over the game while the store asks the player to pay:
// what is bought and for how much. It follows the store stand-in; the game never answers it.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Label;
} // namespace engine

namespace game {

class StoreConfirmPanel : public engine::Component {
  public:
    static constexpr const char* kPanelName = "panelStoreConfirm";
    static constexpr const char* kProductLabelName = "lblStoreConfirmProduct";
    static constexpr const char* kPriceLabelName = "lblStoreConfirmPrice";

    // The product as the sheet names it: the pack's amount, or the one-time product's name.
    static std::string ProductName(const std::string& productId);

    void Awake() override;
    void Update() override;

  private:
    engine::GameObject* panel = nullptr;
    engine::Label* productLabel = nullptr;
    engine::Label* priceLabel = nullptr;
};

} // namespace game
