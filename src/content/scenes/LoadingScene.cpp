/*
 * Builds the loading screen: a backdrop, a loading line, and a card holding one picture per hint
 * plus a shared text label. The pictures are all created up front in the same spot, for the hint
 * manager to switch between. The scene loader is added last, once the whole panel is in place.
 */
#include <string>

#include "content/scenes/Scenes.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/Globals.h"
#include "game/core/SceneLoader.h"
#include "game/localization/LanguageHelper.h"

namespace content {

namespace {
// One drawn picture per hint: a coloured disc with a symbol from the font.
struct HintPicture {
    const char* glyph;
    unsigned color;
};
// A hint's picture is found by its index here, so reordering the rows changes which hint gets
// which picture.
constexpr HintPicture kHintPictures[] = {
    {"\xE2\x9C\x88", 0xf2813a}, {"\xE2\x97\x86", 0x4fd1e8}, {"\xE2\x9B\xBD", 0x5bbf5a}, {"\xE2\x86\xBB", 0x8a6fe0},
    {"\xE2\x98\x85", 0xffd34d}, {"\xE2\x9A\xA0", 0xe05a4f}, {"\xE2\x86\x94", 0x3d7fc4}, {"\xE2\x99\xA5", 0xe0507a},
    {"\xE2\x9B\xA8", 0x6b8f3e}, {"\xE2\x9A\x91", 0xc85a1e}, {"\xE2\x97\x8E", 0x2aa198}, {"\xE2\x98\x80", 0xf6b73c},
    {"\xE2\x9C\x93", 0x5bbf5a}, {"\xE2\x9A\x93", 0x26304a},
};
} // namespace

void BuildHintPanel(engine::World& world) {
    engine::Panel* canvas = UiKit::Screen(world, "HintCanvas");
    UiKit::Backdrop(world, canvas->transform(), Palette::Dusk, Palette::SkyTop);
    engine::Label* loading = UiKit::Text(world, "lblLoading", canvas->transform(),
                                         game::LanguageHelper::GetText("Loading"), 34, Palette::White);
    loading->SetAnchor(engine::AnchorPreset::BottomRight);
    loading->SetSize(360, 60);
    loading->SetPosition({-40, 30});
    loading->alignment = engine::TextAlignment::MiddleRight;
    // The hint panel's children are exactly the pictures and the label, which the hint manager
    // hides and shows.
    engine::Sprite* panel = UiKit::Card(world, "panelHints", canvas->transform(), 820, 300);
    panel->SetPosition({0, 20});
    // Parented to the canvas, not the card, which keeps it out of the children the hint manager
    // switches.
    engine::Label* title = UiKit::Text(world, "lblHintTitle", canvas->transform(),
                                       game::LanguageHelper::GetText("HintTitle"), 30, Palette::White);
    title->SetSize(820, 50);
    title->SetPosition({0, 205});
    title->bold = true;
    // The count is read once, at build time; with zero hints the card holds just the label.
    for (int i = 0; i < game::Globals::hintManager.hintCount; ++i) {
        // The table has 14 rows and wraps round, so hint 14 reuses row 0 and hint 20 row 6.
        const HintPicture& pic = kHintPictures[i % std::size(kHintPictures)];
        auto* disc = world.CreateObject("imgHint" + std::to_string(i), panel->transform())->AddComponent<engine::Sprite>();
        disc->SetAnchor(engine::AnchorPreset::Left);
        disc->SetSize(170, 170);
        disc->SetPosition({40, 0});
        disc->shape = engine::SpriteShape::Circle;
        disc->color = engine::Color::Hex(pic.color);
        // As a child of the disc, the symbol goes with it and does not count among the panel's own
        // children.
        engine::Label* glyph = UiKit::Text(world, "imgHintGlyph", disc->transform(), pic.glyph, 96, Palette::White);
        glyph->SetSize(170, 170);
    }
    engine::Label* hint = UiKit::Text(world, "lblHint", panel->transform(), "", 30, Palette::Ink);
    hint->SetAnchor(engine::AnchorPreset::Right);
    // On the 820 wide card the disc ends 210 from the left and this text begins at 230, leaving a
    // gap of 20.
    hint->SetSize(560, 250);
    hint->SetPosition({-30, 0});
    hint->alignment = engine::TextAlignment::MiddleLeft;
}

void BuildLoadingScene(engine::World& world) {
    BuildHintPanel(world);
    world.CreateObject("Scene Loader")->AddComponent<game::SceneLoader>();
}

} // namespace content
