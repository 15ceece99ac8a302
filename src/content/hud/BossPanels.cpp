/*
 * Lays out the boss fight's HUD pieces: a health card with a name and a bar, a large warning text,
 * and a round gem reward with a value and a title. BuildBossPanels picks the parent, making a
 * layer of its own if none is given, and then calls one builder for each piece. The warning and
 * the reward are built inactive and wait for the fight's logic to show them. That logic finds the
 * pieces by object name, so a renamed object must be renamed there too.
 */
#include "content/hud/BossPanels.h"

#include "content/combat/CombatPalette.h"
#include "content/hud/HudZones.h"
#include "content/ui/UiKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/localization/LanguageHelper.h"

namespace content {

namespace {

namespace pal = palette;
using game::LanguageHelper;

constexpr float kHealthWidth = 460, kHealthHeight = 78;
// The zone gives a distance down from the top edge, while y grows upwards, hence the minus sign.
constexpr float kHealthTop = -hud_zones::kBossPanelTop; // below the banner and the warnings
constexpr float kBarHeight = 20;
constexpr float kRewardSize = 150;
constexpr float kWarningY = hud_zones::kBossWarningY;
constexpr engine::Color kBossRed = engine::Color::Hex(0xe5322b);
constexpr engine::Color kPanelInk = engine::Color::Hex(0x1d2230, 0.78f);

// Adds the look these panels share to the kit's label. With wrap off and shrinking on, a long
// translation gets smaller within the size the caller sets, so each caller must set one.
engine::Label* Text(engine::World& world, const char* name, engine::Transform* parent, const std::string& text,
                    float size, engine::Color color) {
    engine::Label* l = UiKit::Text(world, name, parent, text, size, color);
    l->bold = true;
    l->shadow = true;
    l->wrap = false;
    l->autoShrink = true;
    return l;
}

void BuildHealthPanel(engine::World& world, engine::Transform* parent) {
    auto* panel = world.CreateObject("panelBoss", parent)->AddComponent<engine::Sprite>();
    panel->SetAnchor(engine::AnchorPreset::Top);
    panel->SetSize(kHealthWidth, kHealthHeight);
    panel->SetPosition({0, kHealthTop});
    panel->shape = engine::SpriteShape::RoundedRect;
    panel->cornerRadius = 18;
    panel->color = kPanelInk;
    panel->borderWidth = 3;
    panel->borderColor = kBossRed.WithAlpha(0.9f);
    panel->shadow = true;

    engine::Label* name = Text(world, "lblBoss", panel->transform(), LanguageHelper::GetText("BossLabel"), 28, kBossRed);
    name->SetAnchor(engine::AnchorPreset::Top);
    // The name and the bar are both 40 narrower than the card, which leaves 20 free at each side.
    name->SetSize(kHealthWidth - 40, 34);
    name->SetPosition({0, -6});

    auto* bar = world.CreateObject("progBossHealth", panel->transform())->AddComponent<engine::ProgressBar>();
    bar->SetAnchor(engine::AnchorPreset::Bottom);
    bar->SetSize(kHealthWidth - 40, kBarHeight);
    // The bar takes 14 + 20 from the bottom and the name 6 + 34 from the top, 74 of the card's 78,
    // so a larger font or bar needs a taller card.
    bar->SetPosition({0, 14});
    bar->foregroundColor = engine::Color::Hex(0xff5a3c);
    bar->foregroundBottomColor = engine::Color::Hex(0xb5161a);
    // Starts full, until the first health update arrives.
    bar->value = 1;
}

void BuildReward(engine::World& world, engine::Transform* parent) {
    // The card's own place is its holder's middle, set below the screen's so the card stops
    // clear of the warnings at the top.
    auto* holder = world.CreateObject("panelBossRewardHolder", parent)->AddComponent<engine::Panel>();
    // The offset belongs to the holder and not to the card. The card can then be animated around
    // its own zero position, and a change of the resting place is made here alone.
    holder->SetPosition({0, hud_zones::kBossRewardBaseY});
    auto* card = world.CreateObject("panelBossReward", holder->transform())->AddComponent<engine::Sprite>();
    card->SetAnchor(engine::AnchorPreset::Center);
    card->SetSize(kRewardSize, kRewardSize);
    // A circle on a square of 150, so the gem and the value must fit within its round edge. They
    // sit above and below the middle, at 30 and -26.
    card->shape = engine::SpriteShape::Circle;
    card->color = kPanelInk;
    card->borderWidth = 4;
    card->borderColor = pal::kGemGreen;
    card->shadow = true;

    auto* gem = world.CreateObject("imgBossRewardGem", card->transform())->AddComponent<engine::Sprite>();
    gem->SetAnchor(engine::AnchorPreset::Center);
    gem->SetSize(44, 44);
    gem->SetPosition({0, 30});
    gem->shape = engine::SpriteShape::RoundedRect;
    gem->cornerRadius = 6;
    gem->color = pal::kGemGreen;
    gem->gradient = true;
    gem->bottomColor = pal::kGemDeep;

    // The figure is a placeholder that keeps the label filled until the real reward is written
    // into it.
    engine::Label* value = Text(world, "lblBossRewardValue", card->transform(), "1", 54, engine::Color::White());
    value->SetAnchor(engine::AnchorPreset::Center);
    value->SetSize(kRewardSize - 20, 60);
    value->SetPosition({0, -26});

    engine::Label* title = Text(world, "lblBossRewardTitle", card->transform(),
                                LanguageHelper::GetText("BossRewardTitle"), 30, pal::kGemGreen);
    title->SetAnchor(engine::AnchorPreset::Center);
    title->SetSize(420, 40);
    // Half the card is 75, so the title's middle is at -103, below the circle. As a child of the
    // card it travels with it, though it is much wider.
    title->SetPosition({0, -kRewardSize * 0.5f - 28});
    // Hiding comes last and acts on the card's object, which takes the gem, value and title with
    // it. The holder stays active, so activating the card is enough to show the reward.
    card->gameObject()->SetActive(false);
}

void BuildWarning(engine::World& world, engine::Transform* parent) {
    // The label starts with the fire-at-will text; the same object serves for the cease-fire
    // message, so its box is sized generously for either.
    engine::Label* warning = Text(world, "lblBossWarning", parent, LanguageHelper::GetText("FireAtWillBig"), 72, kBossRed);
    warning->SetAnchor(engine::AnchorPreset::Center);
    warning->SetSize(900, 100);
    warning->SetPosition({0, kWarningY});
    warning->outlineWidth = 3;
    // Only the label's own object is switched off; the parent it shares with the health card is
    // untouched.
    warning->gameObject()->SetActive(false);
}

} // namespace

void BuildBossPanels(engine::World& world, engine::Transform* parent) {
    if (!parent) {
        engine::Panel* layer = UiKit::Screen(world, "Boss Panels");
        // The depth is set only on a layer made here. Under a given parent the panels take their
        // place from that parent.
        layer->depth = 5; // over the run's HUD, under its pop-ups
        parent = layer->transform();
    }
    BuildHealthPanel(world, parent);
    BuildWarning(world, parent);
    BuildReward(world, parent);
}

} // namespace content
