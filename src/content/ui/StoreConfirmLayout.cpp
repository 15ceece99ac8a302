#include "content/ui/StoreConfirmLayout.h"

#include "content/ui/MenuWidgets.h"
#include "content/ui/MessageBoxLayout.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/services/StoreConfirmPanel.h"

namespace content::StoreConfirmLayout {

// Builds the confirm sheet as a root panel with a dimming layer and a card of four labels. Title
// and note come from localisation keys, while product and price stay empty under the names
// StoreConfirmPanel defines, ready to be filled in.
void Build(engine::World& world) {
    engine::Panel* layer = UiKit::Screen(world, game::StoreConfirmPanel::kPanelName);
    // 10000 + 100 puts the sheet above the message box, whose frame is at 10001.
    layer->depth = kMessageBoxDepth + 100;
    // The platform's sheet takes every touch while it is up.
    UiKit::Shade(world, "imgStoreConfirmDim", layer->transform(), engine::Color(0, 0, 0, 0.45f));
    engine::Sprite* card = UiKit::Card(world, "panelStoreConfirmCard", layer->transform(), 720, 300);
    card->SetAnchor(engine::AnchorPreset::Bottom);
    card->SetPosition({0, 40});
    engine::Label* title =
        MenuWidgets::KeyText(world, "lblStoreConfirmTitle", card->transform(), "StoreConfirmTitle", 36, Palette::Ink);
    title->SetSize(640, 50);
    // Offsets count from the card's centre. At 300 high it runs from 150 to -150, and the four
    // lines at 100, 35, -30 and -95 fit without overlapping.
    title->SetPosition({0, 100});
    title->bold = true;
    engine::Label* product =
        UiKit::Text(world, game::StoreConfirmPanel::kProductLabelName, card->transform(), "", 40, Palette::Ink);
    product->SetSize(640, 56);
    product->SetPosition({0, 35});
    engine::Label* price =
        UiKit::Text(world, game::StoreConfirmPanel::kPriceLabelName, card->transform(), "", 44, Palette::GreenDark);
    price->SetSize(640, 56);
    price->SetPosition({0, -30});
    price->bold = true;
    engine::Label* note =
        MenuWidgets::KeyText(world, "lblStoreConfirmNote", card->transform(), "StoreConfirmNote", 26, Palette::InkSoft);
    note->SetSize(640, 40);
    note->SetPosition({0, -95});
    // Hiding the layer hides the dimming and the card with it.
    layer->gameObject()->SetActive(false);
}

} // namespace content::StoreConfirmLayout
