/*
 * Builds the store pop-up under the given canvas: a card with a row of five coin packs, a row of
 * five gem packs, two status texts, three one-time offers and a close button. Each button holds
 * the manager object and the name of a MenuStoreManager method as text. Amounts, prices and states
 * are created as empty labels with systematic names, for game code to find and fill. The whole
 * layer is left inactive at the end.
 */
#include "content/ui/StoreLayout.h"

#include <string>

#include "content/ui/MenuWidgets.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/PopupCardFit.h"

namespace content::StoreLayout {

namespace {

using engine::AnchorPreset;
using MenuWidgets::KeyButton;
using MenuWidgets::KeyText;

// Passed with a handler name to each button here, so it has to match the class that owns those
// handlers.
constexpr const char* kStore = "MenuStoreManager";
constexpr float kPackWidth = 168;
// The step from centre to centre, not the space between: 180 - 168 leaves 12. Five packs take 4 *
// 180 + 168 = 888 of the card's 1000.
constexpr float kPackGap = 180;

// One pack: a button showing the amount with its mark and, below, the price; a bonus badge on top.
void PackButton(engine::World& world, engine::Transform* card, engine::GameObject* manager, bool coins, int n,
                float y) {
    const std::string kind = coins ? "Coin" : "Gem";
    // The id runs through object names and the handler: coins with n = 3 give "Coin3",
    // "btnIAPCoin3" and "OnStoreCoin3Clicked". Changing its form breaks lookups by these names.
    const std::string id = kind + std::to_string(n);
    auto* holder = world.CreateObject("panelIAP" + id, card)->AddComponent<engine::Panel>();
    holder->SetSize(kPackWidth, 150);
    // Pack 3 is the middle one: n = 1 gives x = -360, n = 3 gives 0 and n = 5 gives 360.
    holder->SetPosition({kPackGap * static_cast<float>(n - 3), y});
    engine::Button* b = KeyButton(world, "btnIAP" + id, holder->transform(), "MessageBoxBuy", kPackWidth, 150,
                                  coins ? Palette::Gold : Palette::Gem, manager, kStore,
                                  "OnStore" + id + "Clicked");
    if (auto* face = b->gameObject()->GetComponent<engine::Sprite>()) face->cornerRadius = 26; // a tile, not a pill
    b->firstFocus = coins && n == 1; // the store opens on its first pack, not on Close
    // The face shows the amount and the price instead of the word.
    if (engine::Transform* face = b->transform()->Find(("btnIAP" + id + "Label").c_str()))
        face->gameObject()->SetActive(false);
    engine::Label* mark = UiKit::Glyph(world, "imgIAP" + id, b->transform(),
                                       coins ? UiKit::kCoinGlyph : UiKit::kGemGlyph, 40, Palette::White);
    mark->SetPosition({0, 42});
    // Value and price stay blank until something finds them by name, such as "lblIAPCoin3Value",
    // and sets their text.
    engine::Label* value = UiKit::Text(world, "lblIAP" + id + "Value", b->transform(), "", 26, Palette::White);
    value->SetSize(kPackWidth - 8, 40);
    value->SetPosition({0, 2});
    value->bold = true;
    value->shadow = true;
    engine::Label* price = UiKit::Text(world, "lblIAP" + id + "Price", b->transform(), "", 28, Palette::Ink);
    price->SetSize(kPackWidth - 8, 40);
    price->SetPosition({0, -44});
    // Packs 1 and 2 have no badge object at all, so a lookup of their bonus finds nothing.
    if (n < 3) return;
    engine::Sprite* badge = UiKit::Card(world, "panelIAP" + id + "Bonus", holder->transform(), 120, 38);
    badge->color = Palette::Accent;
    // The holder's top edge is at 75 and the badge covers 65 to 103, so it straddles that edge.
    badge->SetPosition({0, 84});
    KeyText(world, "lblIAP" + id + "Bonus", badge->transform(), "StoreBonus", 24, Palette::White)->bold = true;
    // The badge starts hidden and has to be switched on for a pack that carries a bonus.
    badge->gameObject()->SetActive(false);
}

// A one-time row: name, value (price or state) and a buy button.
void ExtraRow(engine::World& world, engine::Transform* card, engine::GameObject* manager, const char* name,
              const char* key, const char* buttonKey, const char* handler, float x) {
    const std::string n = name;
    engine::Label* title = KeyText(world, "lblUpgrade" + n, card, key, 26, Palette::Ink);
    title->SetSize(280, 36);
    // Title, value and button stack downwards at -190, -222 and -262. The button ends at -287,
    // inside the card's lower edge at -320.
    title->SetPosition({x, -190});
    engine::Label* value = UiKit::Text(world, "lblUpgrade" + n + "Value", card, "", 24, Palette::InkSoft);
    value->SetSize(280, 32);
    value->SetPosition({x, -222});
    engine::Button* b = KeyButton(world, "btnUpgrade" + n, card, buttonKey, 160, 50, Palette::Green, manager,
                                  kStore, handler);
    b->SetPosition({x, -262});
}

} // namespace

void Build(engine::World& world, engine::Transform* canvas, engine::GameObject* manager, int depth) {
    auto* layer = world.CreateObject("panelIAP", canvas)->AddComponent<engine::Panel>();
    layer->depth = depth;
    layer->gameObject()->AddComponent<game::MenuPopupTweener>();
    engine::Sprite* card = UiKit::Card(world, "panelIAPCard", layer->transform(), 1000, 640);
    // Takes the same design size as the card above, so the two must change together.
    game::PopupCardFit::Attach(card, {1000, 640});
    engine::Transform* c = card->transform();
    engine::Label* title = KeyText(world, "lblIAPTitle", c, "Store", 44, Palette::Ink);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(560, 64);
    title->SetPosition({0, -20});
    title->bold = true;
    for (bool coins : {true, false}) {
        // Each row's name sits in the gap above its packs, clear of the row before.
        const float y = coins ? 170 : -20;
        engine::Label* row = KeyText(world, coins ? "lblIAPCoinsTitle" : "lblIAPGemsTitle", c,
                                     coins ? "StoreCoinsTitle" : "StoreGemsTitle", 26, Palette::InkSoft);
        row->SetSize(200, 30);
        // For the gems y is -20, so the name covers 60 to 90, between the coin packs' lower edge
        // at 95 and the gem packs' upper edge at 55.
        row->SetPosition({-400, y + 95});
        for (int n = 1; n <= 5; ++n) PackButton(world, c, manager, coins, n, y);
    }
    // Each string is both the localisation key and, after "lbl", the object's name. The two labels
    // share one spot, so showing both would draw one over the other.
    for (const char* status : {"IAPRequestWaiting", "IAPRequestNotAvailable"}) {
        engine::Label* l = KeyText(world, std::string("lbl") + status, c, status, 34, Palette::InkSoft);
        l->SetSize(800, 60);
        l->SetPosition({0, 80});
        l->gameObject()->SetActive(false);
    }
    // The three offers stand 310 apart with titles 280 wide, which leaves 30 between neighbours.
    ExtraRow(world, c, manager, "RemoveAds", "UpgradeRemoveAds", "MessageBoxBuy", "OnStoreRemoveAdsClicked", -330);
    ExtraRow(world, c, manager, "DoubleCoins", "UpgradeDoubleCoins", "MessageBoxBuy", "OnStoreDoubleCoinsClicked", -20);
    ExtraRow(world, c, manager, "RestorePurchases", "UpgradeRestorePurchases", "StoreRestoreButton",
             "OnStoreRestorePurchasesClicked",
             290);
    engine::Button* close = KeyButton(world, "btnIAPClose", c, "Close", 150, 56, Palette::AccentDark, manager,
                                      kStore, "OnStoreCloseClicked");
    // Re-anchors the face along with the button, so the offset below is an inset of 16 from the
    // card's top right corner.
    MenuWidgets::Anchor(close, AnchorPreset::TopRight);
    close->SetPosition({-16, -16});
    close->isDefault = true;
    layer->gameObject()->SetActive(false);
}

} // namespace content::StoreLayout
