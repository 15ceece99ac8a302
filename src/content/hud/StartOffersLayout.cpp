/*
 * Builds two HUD layers: a centred row of five offer cards, and a burst of twelve star labels
 * moved by one component. A table of specs describes the cards; a loop works out where each one
 * stands, and a helper creates its face, badge, title and price pill. Nothing here reacts to a tap
 * or grants an offer. The menu code finds these objects by name, so a renamed object is lost to
 * it.
 */
#include "content/hud/StartOffersLayout.h"

#include <string>

#include "content/hud/HudZones.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/hud/InGameMenuManager.h"
#include "game/hud/Sparkles.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuPopupTweener.h"

namespace content {

namespace {

using engine::AnchorPreset;
using game::LanguageHelper;

constexpr float kCardWidth = 176, kCardHeight = 156, kCardGap = 14;
constexpr float kBadge = 58;
constexpr int kOfferDepth = 25; // over the HUD and the banner's place, under the pop-ups

// The name is also the prefix of the card's child objects. `gems` picks the currency glyph and its
// colour, so it has to agree with the price field the table reads. With a null `priceName` the
// value label is called name + "PriceValue".
struct OfferSpec {
    const char* name;
    const char* titleKey;
    const char* glyph;
    engine::Color top, bottom;
    bool gems;
    int price; // 0: the manager writes it
    const char* priceName;
};

engine::Label* Glyph(engine::World& world, const std::string& name, engine::Transform* parent, const char* text,
                     float size, engine::Color color) {
    engine::Label* g = UiKit::Text(world, name, parent, text, size, color);
    // Stretch with a zero size fills the parent, so the symbol needs no measurements of its own.
    g->SetAnchor(AnchorPreset::Stretch);
    g->size = {0, 0};
    g->bold = true;
    g->wrap = false;
    return g;
}

void BuildOffer(engine::World& world, engine::Transform* parent, const OfferSpec& spec, float x) {
    std::string name = spec.name;
    engine::GameObject* o = world.CreateObject(name, parent);
    auto* face = o->AddComponent<engine::Sprite>();
    face->SetAnchor(AnchorPreset::Top);
    face->SetSize(kCardWidth, kCardHeight);
    // Positions grow upwards from the top anchor, so a distance below the screen's edge is
    // negative.
    face->SetPosition({x, -hud_zones::kOffersTop});
    face->shape = engine::SpriteShape::RoundedRect;
    face->cornerRadius = 22;
    face->color = Palette::Card;
    face->borderWidth = 3;
    face->borderColor = spec.top;
    face->shadow = true;
    o->AddComponent<engine::Button>()->SetSize(kCardWidth, kCardHeight);
    o->AddComponent<game::MenuPopupTweener>();

    auto* badge = world.CreateObject(name + "Badge", o->transform())->AddComponent<engine::Sprite>();
    badge->SetAnchor(AnchorPreset::Top);
    badge->SetSize(kBadge, kBadge);
    badge->SetPosition({0, -10});
    badge->shape = engine::SpriteShape::Circle;
    badge->color = spec.top;
    badge->gradient = true;
    badge->bottomColor = spec.bottom;
    Glyph(world, name + "Glyph", badge->transform(), spec.glyph, 30, Palette::White);

    engine::Label* title = UiKit::Text(world, name + "Title", o->transform(), LanguageHelper::GetText(spec.titleKey),
                                       22, Palette::Ink);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(kCardWidth - 16, 46);
    // With a badge of 58 this is -70, two units under the badge; the title follows if kBadge
    // changes.
    title->SetPosition({0, -10 - kBadge - 2});
    title->bold = true;
    title->autoShrink = true;
    title->minFontSize = 14;

    auto* pill = world.CreateObject(name + "Price", o->transform())->AddComponent<engine::Sprite>();
    pill->SetAnchor(AnchorPreset::Bottom);
    pill->SetSize(kCardWidth - 40, 34);
    pill->SetPosition({0, 8});
    pill->shape = engine::SpriteShape::RoundedRect;
    pill->cornerRadius = 17;
    pill->color = engine::Color::Hex(0x1d2230, 0.85f);
    engine::Label* glyph = UiKit::Text(world, name + "Currency", pill->transform(),
                                       spec.gems ? UiKit::kGemGlyph : UiKit::kCoinGlyph, 22,
                                       spec.gems ? Palette::Gem : Palette::Gold);
    glyph->SetAnchor(AnchorPreset::Left);
    glyph->SetSize(30, 30);
    glyph->SetPosition({8, 0});
    glyph->wrap = false;
    std::string priceName = spec.priceName ? spec.priceName : name + "PriceValue";
    std::string price = spec.price > 0 ? std::to_string(spec.price) : "0";
    engine::Label* value = UiKit::Text(world, priceName, pill->transform(), price, 24, Palette::White);
    value->SetAnchor(AnchorPreset::Stretch);
    // Under Stretch the size is a difference from the parent: the pill is 136 wide, so 92 remain.
    // The shift of 14 then turns even margins of 22 into 36 on the left, where the currency glyph
    // sits, and 8 on the right.
    value->size = {-44, 0};
    value->SetPosition({14, 0});
    value->bold = true;
    value->wrap = false;
    value->autoShrink = true;
}

} // namespace

void BuildStartOffers(engine::World& world) {
    using Menu = game::InGameMenuManager;
    // The first two offers cost coins and the next two gems, matching their `gems` flags. The
    // literal for the doubled coins is split because a hex escape takes every hex digit after it,
    // and the 2 would be read as part of \x97.
    const OfferSpec offers[] = {
        {"btnInGameNoPowerDown", "OfferNoPowerDown", "\xE2\x8A\x98", engine::Color::Hex(0xe5503c),
         engine::Color::Hex(0xa82828), false, Menu::kOfferPrices[0].coins, nullptr},
        {"btnInGameHeadStart", "OfferHeadStart", "\xC2\xBB", Palette::Green, Palette::GreenDark, false,
         Menu::kOfferPrices[1].coins, nullptr},
        {"btnInGameDoubleCoins", "OfferDoubleCoins", "\xC3\x97" "2", Palette::Gold, Palette::Accent, true,
         Menu::kOfferPrices[2].gems, nullptr},
        {"btnInGameScoreBooster", "OfferScoreBooster", "+5", engine::Color::Hex(0xb36ae0), engine::Color::Hex(0x7a3fb0),
         true, Menu::kOfferPrices[3].gems, nullptr},
        {"btnInGameRepair", "OfferRepair", "\xE2\x9C\x9A", engine::Color::Hex(0x9fc4ef), engine::Color::Hex(0x5c8ccc),
         false, 0, "labelValueRepair"},
    };
    engine::Panel* layer = UiKit::Screen(world, "panelStartOffers");
    layer->depth = kOfferDepth;
    const int n = static_cast<int>(std::size(offers));
    // Five cards and four gaps make 5 * 176 + 4 * 14 = 936, so the centres fall at -380, -190, 0,
    // 190 and 380. Another row in the table recentres the whole set.
    const float span = static_cast<float>(n) * kCardWidth + static_cast<float>(n - 1) * kCardGap;
    for (int i = 0; i < n; ++i) {
        float x = -span * 0.5f + kCardWidth * 0.5f + static_cast<float>(i) * (kCardWidth + kCardGap);
        BuildOffer(world, layer->transform(), offers[i], x);
    }
}

void BuildSparkles(engine::World& world, int depth) {
    engine::Panel* layer = UiKit::Screen(world, "panelSparkles");
    layer->depth = depth;
    engine::GameObject* burst = world.CreateObject("Sparkles", layer->transform());
    auto* anchor = burst->AddComponent<engine::Panel>();
    anchor->SetAnchor(AnchorPreset::BottomLeft);
    // A centred pivot makes the position of this small anchor the middle of the burst.
    anchor->pivot = {0.5f, 0.5f};
    anchor->SetSize(10, 10);
    constexpr int kStars = 12;
    const engine::Color colors[] = {Palette::Gold, Palette::White, engine::Color::Hex(0xfff2a8)};
    // Shape and size alternate by twos and colours by threes, so the looks repeat after six stars
    // and each combination appears twice.
    for (int i = 0; i < kStars; ++i) {
        engine::Label* star = UiKit::Text(world, "SparklesStar", burst->transform(), i % 2 ? "\xE2\x9C\xA6" : "\xE2\x98\x85",
                                          i % 2 ? 30 : 40, colors[i % 3]);
        star->SetSize(50, 50);
        star->wrap = false;
        star->outlineWidth = 1;
    }
    // Attached last, when all the stars are already children of the burst.
    burst->AddComponent<game::Sparkles>();
}

} // namespace content
