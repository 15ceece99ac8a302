/*
 * Builds the campaign button and the starter kit panel, and leaves both inactive for other code to
 * show. The button borrows its place from an existing menu button, while the panel hangs under the
 * canvas. Clicks are bound by name to the manager object passed in, and texts that change at run
 * time sit in labels with fixed names, so object names here act as an interface.
 */
#include "content/ui/CampaignLayout.h"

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
#include "game/localization/LocalizedText.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/PopupCardFit.h"
#include "game/services/PurchaseGrants.h"

namespace content::CampaignLayout {

namespace {

using engine::AnchorPreset;
using MenuWidgets::KeyButton;
using MenuWidgets::KeyText;

constexpr const char* kCampaign = "MenuCampaignManager";
constexpr float kTileWidth = 170;
constexpr float kTileGap = 184;

// The button's face carries the header and, under it, the discount's countdown; the daily-offer
// face covers the header every other second until the button is pressed.
void BuildButton(engine::World& world, engine::GameObject* manager) {
    engine::GameObject* moreGames = world.FindIncludingInactive("btnMainMoreGames");
    if (!moreGames) return;
    auto* place = moreGames->GetComponent<engine::Button>();
    engine::Button* b = UiKit::PushButton(world, "btnMainCampaign", moreGames->transform()->parent(), "",
                                          place->size.x, place->size.y, Palette::Gold);
    MenuWidgets::Anchor(b, place->anchorMin == place->anchorMax ? AnchorPreset::BottomRight
                                                                : AnchorPreset::Center);
    b->SetPosition(place->position());
    MenuWidgets::CallByName(b, manager, kCampaign, "OnMainCampaignClicked");
    engine::Transform* face = b->transform();
    if (engine::Transform* label = face->Find("btnMainCampaignLabel")) label->gameObject()->SetActive(false);
    engine::Sprite* offer =
        UiKit::Card(world, "panelMainCampaignDailyOffer", face, place->size.x, place->size.y);
    offer->cornerRadius = place->size.y * 0.5f;
    offer->color = Palette::Accent;
    offer->shadow = false;
    engine::Label* offerText = KeyText(world, "lblMainCampaignDailyOffer", offer->transform(),
                                       "MainCampaignDailyOffer", 24, Palette::White);
    offerText->SetAnchor(AnchorPreset::Stretch);
    offerText->size = {-24, -22};
    offerText->bold = true;
    engine::Label* header = UiKit::Text(world, "lblMainCampaignHeader", face, "", 24, Palette::Ink);
    header->SetAnchor(AnchorPreset::Stretch);
    header->size = {-24, -22};
    header->bold = true;
    engine::Label* timer = UiKit::Text(world, "lblMainCampaignTimer", face, "", 18, Palette::Ink);
    timer->SetAnchor(AnchorPreset::Bottom);
    timer->SetSize(place->size.x - 24, 22);
    timer->SetPosition({0, 3});
    timer->bold = true;
    // The offer face hides the header; the countdown stays readable on both.
    offer->depth = 1;
    timer->depth = 2;
    b->gameObject()->SetActive(false);
}

// One thing the kit gives: a disc with its mark, a caption under it.
engine::Label* Tile(engine::World& world, engine::Transform* card, const std::string& name,
                    const std::string& glyph, engine::Color colour, float x) {
    auto* tile = world.CreateObject(name, card)->AddComponent<engine::Panel>();
    tile->SetSize(kTileWidth, 170);
    tile->SetPosition({x, -6});
    engine::Sprite* disc = UiKit::Disc(world, name + "Disc", tile->transform(), 96, colour,
                                       engine::Color(colour.r * 0.75f, colour.g * 0.75f, colour.b * 0.75f));
    disc->SetPosition({0, 34});
    UiKit::Glyph(world, name + "Mark", disc->transform(), glyph, 48, Palette::White);
    engine::Label* caption = UiKit::Text(world, name + "Caption", tile->transform(), "", 24, Palette::Ink);
    caption->SetSize(kTileWidth + 10, 60);
    caption->SetPosition({0, -50});
    caption->bold = true;
    return caption;
}

void BuildPanel(engine::World& world, engine::GameObject* manager, int depth) {
    engine::GameObject* canvas = world.FindIncludingInactive("Canvas");
    if (!canvas) return;
    auto* layer = world.CreateObject("panelStarterKit", canvas->transform())->AddComponent<engine::Panel>();
    layer->depth = depth;
    layer->gameObject()->AddComponent<game::MenuPopupTweener>();
    engine::Sprite* card = UiKit::Card(world, "panelStarterKitCard", layer->transform(), 820, 560);
    game::PopupCardFit::Attach(card, {820, 560});
    engine::Transform* c = card->transform();
    engine::Label* title = KeyText(world, "lblStarterKitTitle", c, "StarterKit", 48, Palette::Ink);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(560, 64);
    title->SetPosition({0, -22});
    title->bold = true;
    engine::Label* text = KeyText(world, "lblStarterKitDesc", c, "StarterKitDesc", 26, Palette::InkSoft);
    text->SetAnchor(AnchorPreset::Top);
    text->SetSize(740, 70);
    text->SetPosition({0, -92});
    using game::PurchaseGrants;
    // The plane's name is written by the screen when the panel opens (it follows the language).
    Tile(world, c, "panelStarterKitPlane", "\xE2\x9C\x88", Palette::SkyTop, -1.5f * kTileGap);
    engine::Label* coins =
        Tile(world, c, "panelStarterKitCoins", UiKit::kCoinGlyph, Palette::Gold, -0.5f * kTileGap);
    coins->text = game::LanguageHelper::GetStoreCoinValueText(PurchaseGrants::kStarterKitCoins);
    engine::Label* gems =
        Tile(world, c, "panelStarterKitGems", UiKit::kGemGlyph, Palette::Gem, 0.5f * kTileGap);
    gems->text = game::LanguageHelper::GetStoreGemValueText(PurchaseGrants::kStarterKitGems);
    engine::Label* noAds =
        Tile(world, c, "panelStarterKitNoAds", "\xE2\x9C\x93", Palette::Green, 1.5f * kTileGap);
    noAds->gameObject()->AddComponent<game::LocalizedText>()->key = "StarterKitNoAds";
    noAds->text = game::LanguageHelper::GetText("StarterKitNoAds");
    // The buy label carries the price, so the screen writes it rather than the language table.
    engine::Button* buy = UiKit::PushButton(
        world, "btnStarterKitBuy", c, game::LanguageHelper::GetMessageBoxBuyText(), 360, 84, Palette::Green);
    MenuWidgets::Anchor(buy, AnchorPreset::Bottom);
    buy->SetPosition({0, 34});
    buy->isDefault = true;
    MenuWidgets::CallByName(buy, manager, kCampaign, "OnStarterKitBuyClicked");
    if (engine::Transform* label = buy->transform()->Find("btnStarterKitBuyLabel"))
        label->gameObject()->name = "lblStarterKitBuy";
    engine::Button* close = KeyButton(world, "btnStarterKitClose", c, "Close", 150, 56, Palette::AccentDark,
                                      manager, kCampaign, "OnStarterKitCloseClicked");
    MenuWidgets::Anchor(close, AnchorPreset::TopRight);
    close->SetPosition({-16, -16});
    layer->gameObject()->SetActive(false);
}

} // namespace

void Build(engine::World& world, engine::GameObject* manager, int depth) {
    BuildButton(world, manager);
    BuildPanel(world, manager, depth);
}

} // namespace content::CampaignLayout
