/*
 * Builds one off-screen HUD card for each power mode from a table of names, text keys and colours.
 * BuildShieldPanels walks the table and BuildPanel makes a card with a badge, a name label and a
 * time bar as its children, so moving the card moves them all. Nothing is returned: the object
 * names, made from a prefix and the row's suffix, are the link to the code that drives the panels.
 */
#include "content/combat/ShieldPanels.h"

#include <string>

#include "content/combat/CombatPalette.h"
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

// The badge's size, the text's left offset and the rounded ends are all worked out from the card's
// height, so changing it moves the whole layout.
constexpr float kPanelWidth = 250, kPanelHeight = 66;
constexpr float kPanelY = 150;    // above the middle of the screen, clear of the plane
constexpr float kHiddenX = -1200; // the shield handler parks them off screen at once
constexpr float kMargin = 12;

struct PanelSpec {
    const char* suffix;  // the panel is "panel" + suffix, its bar "prog" + suffix
    const char* nameKey; // text of the mode's name
    engine::Color color;
};

// A new mode needs a row here, a text for its key, and a suffix that matches what its handler
// looks for. Half score and skull share the same red, so the name has to tell them apart.
constexpr PanelSpec kPanels[] = {
    {"PowerUpInvulnerable", "AbilityInvulnerability", pal::kWhite},
    {"PowerUpAutoPilot", "AbilitySpeedyPilot", pal::kAutoPilotGreen},
    {"PowerUpMagnet", "AbilityCoinMagnet", pal::kMagnetCyan},
    {"PowerUpDoubleScore", "AbilityDoubleScore", pal::kScoreGold},
    {"PowerDownHalfScore", "AbilityHalfScore", pal::kPowerDownRed},
    {"PowerDownDrunk", "AbilityDrunk", pal::kDrunkPurple},
    {"PowerDownSkull", "AbilitySkull", pal::kPowerDownRed},
    {"PowerDownRepel", "AbilityCoinRepeller", pal::kRepelOrange},
};

void BuildPanel(engine::World& world, engine::Transform* parent, const PanelSpec& spec) {
    // A std::string lets the prefixes below be joined with +, which two plain C strings do not
    // allow.
    std::string suffix = spec.suffix;
    auto* card = world.CreateObject("panel" + suffix, parent)->AddComponent<engine::Sprite>();
    card->SetAnchor(engine::AnchorPreset::Center);
    card->pivot = {0, 0.5f}; // its left edge rests at the screen's left edge
    card->SetSize(kPanelWidth, kPanelHeight);
    card->SetPosition({kHiddenX, kPanelY});
    card->shape = engine::SpriteShape::RoundedRect;
    // Half the height as the radius gives the card fully round ends.
    card->cornerRadius = kPanelHeight * 0.5f;
    card->color = engine::Color::Hex(0x1d2230, 0.72f);
    card->borderWidth = 3;
    card->borderColor = spec.color.WithAlpha(0.9f);
    card->shadow = true;

    auto* badge = world.CreateObject("img" + suffix, card->transform())->AddComponent<engine::Sprite>();
    badge->SetAnchor(engine::AnchorPreset::Left);
    // 66 less a margin of 12 above and below gives a badge 42 across.
    badge->SetSize(kPanelHeight - 2 * kMargin, kPanelHeight - 2 * kMargin);
    badge->SetPosition({kMargin + 20, 0});
    badge->shape = engine::SpriteShape::Circle;
    badge->color = spec.color;
    badge->softness = 0.5f;

    auto* name = world.CreateObject("lbl" + suffix, card->transform())->AddComponent<engine::Label>();
    name->SetAnchor(engine::AnchorPreset::TopLeft);
    name->SetSize(kPanelWidth - kPanelHeight - kMargin, 30);
    name->SetPosition({kPanelHeight + 16, -6});
    // The text is looked up once, while building, so a later change of language does not reach a
    // panel that already exists.
    name->text = game::LanguageHelper::GetText(spec.nameKey);
    name->fontSize = 24;
    name->alignment = engine::TextAlignment::MiddleLeft;
    name->wrap = false;
    // Together with wrap off, this fits a long translation on its one line by reducing the type.
    name->autoShrink = true;
    name->bold = true;
    name->color = engine::Color::White();
    name->shadow = true;

    auto* bar = world.CreateObject("prog" + suffix, card->transform())->AddComponent<engine::ProgressBar>();
    bar->SetAnchor(engine::AnchorPreset::BottomLeft);
    // 250 - 66 - 24 leaves the bar 160 long, starting at the same x as the name above it.
    bar->SetSize(kPanelWidth - kPanelHeight - 2 * kMargin, 14);
    bar->SetPosition({kPanelHeight + 16, kMargin});
    bar->foregroundColor = spec.color;
    bar->foregroundBottomColor = spec.color.WithAlpha(0.8f);
    bar->value = 1;
}

} // namespace

void BuildShieldPanels(engine::World& world, engine::Transform* parent) {
    // Only a missing parent creates the extra root object. A caller that passes its own parent
    // decides where the cards sit in the tree.
    if (!parent) parent = world.CreateObject("Shield Panels")->AddComponent<engine::Panel>()->transform();
    for (const PanelSpec& spec : kPanels)
        BuildPanel(world, parent, spec);
}

} // namespace content
