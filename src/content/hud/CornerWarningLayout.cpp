/*
 * Builds the two warning panels for bends, one at each side of the screen, and leaves both
 * inactive until the game shows the one it needs. BuildSide makes either panel from a single flag
 * that picks the name, the edge, the arrow and the caption. Both sides therefore share all their
 * sizes and colours and cannot drift apart.
 */
#include "content/hud/CornerWarningLayout.h"

#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/hud/CornerWarning.h"
#include "game/localization/LanguageHelper.h"

namespace content {

namespace {
constexpr int kDepth = 15; // over the HUD's counters, under the banners
constexpr float kWidth = 210, kHeight = 210;
// Level with the plane, its top below the gem counter at the top right (246 units from the top).
constexpr float kFromEdge = 150, kAboveCentre = 20;
constexpr float kChevronSize = 150;
const engine::Color kBack = engine::Color::Hex(0x1d2230, 0.7f);
const engine::Color kChevron = engine::Color::Hex(0xffd23f);

void BuildSide(engine::World& world, bool leftSide) {
    using game::CornerWarning;
    // The names come from the class that searches for the panels, so the two stay in step. The
    // panel starts as a full screen and is then cut down to a box at one edge.
    engine::Panel* panel = UiKit::Screen(world, leftSide ? CornerWarning::kLeftName : CornerWarning::kRightName);
    panel->SetAnchor(leftSide ? engine::AnchorPreset::Left : engine::AnchorPreset::Right);
    panel->SetSize(kWidth, kHeight);
    // Positive x points right, so the right panel needs a negative offset to move inwards by the
    // same 150.
    panel->SetPosition({leftSide ? kFromEdge : -kFromEdge, kAboveCentre});
    panel->depth = kDepth;
    auto* back = world.CreateObject("imgCornerWarningBack", panel->transform())->AddComponent<engine::Sprite>();
    back->SetAnchor(engine::AnchorPreset::Stretch);
    // With a stretch anchor the size is added to the parent's, so zero means an exact fit.
    back->size = {0, 0};
    back->shape = engine::SpriteShape::RoundedRect;
    back->cornerRadius = 36;
    back->color = kBack;
    back->borderWidth = 4;
    back->borderColor = kChevron;
    // Double chevrons pointing the way, in the signal yellow of the boards at the bend.
    engine::Label* chevron = UiKit::Text(world, "lblCornerWarningChevron", panel->transform(),
                                         leftSide ? "\xC2\xAB" : "\xC2\xBB", kChevronSize, kChevron);
    chevron->SetSize(kWidth, kChevronSize);
    chevron->SetPosition({0, 26});
    chevron->bold = true;
    chevron->outlineWidth = 4;
    // Captions have a name for each side, while the back and the arrow use the same names on both,
    // so those two can be told apart only through their panel.
    engine::Label* caption =
        UiKit::Text(world, leftSide ? "lblCornerWarningLeft" : "lblCornerWarningRight", panel->transform(),
                    game::LanguageHelper::GetText(leftSide ? "CornerWarningLeft" : "CornerWarningRight"), 30,
                    Palette::White);
    caption->SetSize(kWidth - 16, 44);
    caption->SetPosition({0, -66});
    caption->bold = true;
    caption->outlineWidth = 2;
    // Switching off the panel's object hides the back, arrow and caption together.
    panel->gameObject()->SetActive(false);
}
} // namespace

void BuildCornerWarning(engine::World& world) {
    BuildSide(world, true);
    BuildSide(world, false);
}

} // namespace content
