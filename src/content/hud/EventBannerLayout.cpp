/*
 * Builds the banner that announces events at the top of the screen: a pill-shaped card with a
 * badge at the left, a message in the middle and a reward with its icon at the right. The badges
 * are alternatives stacked on one spot, and so are the coin and the gem. This code only creates
 * and places them; choosing one of each pair and filling in the texts is left to the code that
 * displays an event.
 */
#include "content/hud/EventBannerLayout.h"

#include "content/hud/HudZones.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace content {

namespace {

using engine::AnchorPreset;

constexpr float kBadge = 56;
constexpr float kRewardWidth = 130;

} // namespace

void BuildEventBanner(engine::World& world) {
    engine::Panel* layer = UiKit::Screen(world, "panelEventDisplayerLayer");
    // The card sits on a layer of its own so that its depth can be set apart from the other HUD
    // panels.
    layer->depth = hud_zones::kBannerDepth;
    auto* card = world.CreateObject("panelEventDisplayer", layer->transform())->AddComponent<engine::Sprite>();
    card->SetAnchor(AnchorPreset::Top);
    card->SetSize(hud_zones::kBannerWidth, hud_zones::kBannerHeight);
    card->SetPosition({0, -hud_zones::kBannerTop});
    card->shape = engine::SpriteShape::RoundedRect;
    // Half the height as the radius rounds the ends fully, whatever height the zones give.
    card->cornerRadius = hud_zones::kBannerHeight * 0.5f;
    card->color = engine::Color::Hex(0x1d2230, 0.86f);
    card->borderWidth = 3;
    card->borderColor = Palette::Gold.WithAlpha(0.9f);
    card->shadow = true;
    engine::Transform* c = card->transform();

    engine::Sprite* ok = UiKit::Disc(world, "imgEventDisplayerOk", c, kBadge, Palette::Green, Palette::GreenDark);
    ok->SetAnchor(AnchorPreset::Left);
    ok->SetPosition({12, 0});
    UiKit::Glyph(world, "imgEventDisplayerOkGlyph", ok->transform(), "\xE2\x9C\x94", 34, Palette::White);
    // Same anchor and offset as the tick badge, so the message does not shift when the kind of
    // event changes.
    engine::Sprite* info = UiKit::Disc(world, "imgEventDisplayerInfo", c, kBadge, Palette::Gem, engine::Color::Hex(0x2f8fc0));
    info->SetAnchor(AnchorPreset::Left);
    info->SetPosition({12, 0});
    UiKit::Glyph(world, "imgEventDisplayerInfoGlyph", info->transform(), "i", 36, Palette::White);

    engine::Label* text = UiKit::Text(world, "lblEventDisplayer", c, "", 30, Palette::White);
    text->SetAnchor(AnchorPreset::StretchMiddle);
    // Clear of the badge at the left and of the reward at the right.
    text->size = {-(2 * kRewardWidth), hud_zones::kBannerHeight - 12};
    text->SetPosition({0, 0});
    text->bold = true;
    text->wrap = true;
    text->autoShrink = true;
    // A long message wraps and shrinks from 30, but not below 18, where it would be hard to read
    // in flight.
    text->minFontSize = 18;
    text->shadow = true;

    engine::Label* reward = UiKit::Text(world, "lblEventDisplayerReward", c, "0", 34, Palette::Gold);
    reward->SetAnchor(AnchorPreset::Right);
    reward->SetSize(kRewardWidth - 60, hud_zones::kBannerHeight - 16);
    // The icon takes 16 + 46 = 62 from the right edge, so a number that ends at 70 keeps 8 clear
    // of it. Aligned right, it grows to the left, away from the icon.
    reward->SetPosition({-70, 0});
    reward->alignment = engine::TextAlignment::MiddleRight;
    reward->bold = true;
    reward->wrap = false;
    reward->autoShrink = true;
    reward->outlineWidth = 2;
    engine::Sprite* coin = UiKit::Disc(world, "imgEventDisplayerCoin", c, 46, Palette::Gold, engine::Color::Hex(0xe0a020));
    coin->SetAnchor(AnchorPreset::Right);
    coin->SetPosition({-16, 0});
    UiKit::Glyph(world, "imgEventDisplayerCoinGlyph", coin->transform(), UiKit::kCoinGlyph, 26, engine::Color::Hex(0xb07010));
    // Takes the coin's place exactly, so the number beside it fits either currency.
    engine::Sprite* gem = UiKit::Disc(world, "imgEventDisplayerGem", c, 46, Palette::Gem, engine::Color::Hex(0x2f8fc0));
    gem->SetAnchor(AnchorPreset::Right);
    gem->SetPosition({-16, 0});
    UiKit::Glyph(world, "imgEventDisplayerGemGlyph", gem->transform(), UiKit::kGemGlyph, 26, Palette::White);
}

} // namespace content
