#include "content/ui/AdLayout.h"

#include "content/ui/MenuLayout.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/MessageBoxLayout.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/PopupCardFit.h"
#include "game/menu/ScreenWidthFit.h"
#include "game/services/AdPanel.h"

namespace content::AdLayout {

namespace {

using game::AdPanel;

constexpr int kFullScreenDepth = kMessageBoxDepth + 200; // over the store's sheet as well
constexpr int kBannerDepth = kMessageBoxDepth - 10;      // over the game's pop-ups, under a box
constexpr float kBannerWidth = 640;
constexpr float kBannerHeight = 64;
constexpr float kBannerTop = 32;
static_assert(kBannerTop + kBannerHeight <= game::PopupCardFit::kTopStrip, "pop-ups keep clear of the banner");
constexpr engine::Color kAdTop = engine::Color::Hex(0x1b1f33);
constexpr engine::Color kAdBottom = engine::Color::Hex(0x3a2a55);

void BuildScreenCard(engine::World& world, engine::Transform* parent) {
    // The "video" area: a dark screen with a play mark, as an ad network's player shows it.
    auto* screen = world.CreateObject("imgAdScreen", parent)->AddComponent<engine::Sprite>();
    screen->SetSize(900, 380);
    screen->SetPosition({0, 40});
    screen->shape = engine::SpriteShape::RoundedRect;
    screen->cornerRadius = 24;
    screen->color = engine::Color::Hex(0x0d1020);
    screen->borderWidth = 3;
    screen->borderColor = Palette::Gold;
    UiKit::Disc(world, "imgAdPlay", screen->transform(), 120, Palette::Gold, Palette::Accent);
    UiKit::Glyph(world, "lblAdPlayMark", screen->transform(), "\xE2\x96\xB6", 60, Palette::White);
    engine::Label* body = UiKit::Text(world, AdPanel::kBodyLabelName, screen->transform(), "", 34, Palette::White);
    body->SetSize(820, 50);
    body->SetPosition({0, -120});
}

void BuildFullScreen(engine::World& world, engine::GameObject* host) {
    engine::Panel* layer = UiKit::Screen(world, AdPanel::kPanelName);
    layer->depth = kFullScreenDepth;
    engine::Sprite* back = UiKit::Backdrop(world, layer->transform(), kAdTop, kAdBottom);
    back->blocksInput = true; // nothing of the game behind the ad reacts
    engine::Label* title = MenuWidgets::KeyText(world, "lblAdTitle", layer->transform(), "AdTitle", 44, Palette::Gold);
    title->SetAnchor(engine::AnchorPreset::Top);
    title->SetSize(800, 60);
    title->SetPosition({0, -60});
    title->bold = true;
    BuildScreenCard(world, layer->transform());
    engine::Label* countdown =
        UiKit::Text(world, AdPanel::kCountdownLabelName, layer->transform(), "", 30, Palette::White);
    countdown->SetSize(1000, 46);
    countdown->SetPosition({0, -200});
    engine::Button* close = UiKit::PushButton(world, AdPanel::kCloseButtonName, layer->transform(),
                                              game::LanguageHelper::GetText("Close"), 300, 84, Palette::Accent);
    MenuWidgets::Anchor(close, engine::AnchorPreset::Bottom);
    // The face is the object's first widget, so it owns the rectangle.
    close->gameObject()->GetComponent<engine::Sprite>()->SetPosition({0, 50});
    close->SetPosition({0, 50});
    MenuWidgets::CallByName(close, host, "AdPanel", "OnAdCloseClicked");
    close->isDefault = true; // Enter or a controller's A closes it
    close->isCancel = true;  // and so does the back key or B
    layer->gameObject()->SetActive(false);
}

void BuildBanner(engine::World& world) {
    engine::Panel* layer = UiKit::Screen(world, AdPanel::kBannerName);
    layer->depth = kBannerDepth;
    auto* strip = world.CreateObject("imgAdBanner", layer->transform())->AddComponent<engine::Sprite>();
    strip->SetAnchor(engine::AnchorPreset::Top);
    strip->SetSize(kBannerWidth, kBannerHeight);
    strip->SetPosition({0, -kBannerTop});
    // Between the money counters on a narrow screen, so the counters stay readable.
    game::ScreenWidthFit::Attach(strip, kBannerWidth, MenuLayout::kTopCountersWidth);
    strip->shape = engine::SpriteShape::RoundedRect;
    strip->cornerRadius = 10;
    strip->color = kAdTop;
    strip->gradient = true;
    strip->bottomColor = kAdBottom;
    strip->borderWidth = 2;
    strip->borderColor = Palette::Gold;
    strip->blocksInput = true; // a press on the banner is the ad's, not the game's
    engine::Label* text = MenuWidgets::KeyText(world, "lblAdBanner", strip->transform(), "AdBannerText", 26, Palette::White);
    text->SetAnchor(engine::AnchorPreset::Stretch);
    text->size = {-30, -10};
    layer->gameObject()->SetActive(false);
}

} // namespace

void Build(engine::World& world, engine::GameObject* host) {
    AdPanel::RegisterButtonMethods();
    BuildBanner(world);
    BuildFullScreen(world, host);
    host->AddComponent<AdPanel>();
}

} // namespace content::AdLayout
