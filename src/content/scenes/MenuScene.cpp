#include "content/scenes/Scenes.h"
#include "content/ui/MessageBoxLayout.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuStartScreen.h"
#include "game/menu/MessageBoxManager.h"

namespace content {

namespace {
using game::LanguageHelper;

// A pill in a top corner with a coloured coin or gem and a number.
void Counter(engine::World& world, engine::Transform* canvas, const char* name, engine::AnchorPreset anchor,
             float x, engine::Color dot, const std::string& glyph, long long value) {
    auto* pill = world.CreateObject(name, canvas)->AddComponent<engine::Sprite>();
    pill->SetAnchor(anchor);
    pill->SetSize(250, 64);
    pill->SetPosition({x, -24});
    pill->shape = engine::SpriteShape::RoundedRect;
    pill->cornerRadius = 32;
    pill->color = Palette::Shade;
    auto* coin = world.CreateObject(std::string(name) + "Icon", pill->transform())->AddComponent<engine::Sprite>();
    coin->SetAnchor(engine::AnchorPreset::Left);
    coin->SetSize(48, 48);
    coin->SetPosition({8, 0});
    coin->shape = engine::SpriteShape::Circle;
    coin->color = dot;
    engine::Label* mark = UiKit::Text(world, std::string(name) + "Glyph", coin->transform(), glyph, 28, Palette::White);
    mark->SetSize(48, 48);
    engine::Label* amount = UiKit::Text(world, std::string(name) + "Value", pill->transform(),
                                        LanguageHelper::FormatNumber(value), 32, Palette::White);
    amount->SetAnchor(engine::AnchorPreset::Right);
    amount->SetSize(170, 56);
    amount->SetPosition({-18, 0});
    amount->alignment = engine::TextAlignment::MiddleRight;
    amount->bold = true;
}
} // namespace

void BuildMenuScene(engine::World& world) {
    auto* screen = world.CreateObject("Menu Manager")->AddComponent<game::MenuStartScreen>();
    engine::Panel* canvas = UiKit::Screen(world, "Canvas");
    UiKit::Backdrop(world, canvas->transform(), Palette::SkyTop, Palette::SkyBottom);
    const game::PlayerStats& stats = game::Globals::playerStats;
    Counter(world, canvas->transform(), "panelCoins", engine::AnchorPreset::TopLeft, 24, Palette::Gold, "$",
            stats.totalCoins);
    Counter(world, canvas->transform(), "panelGems", engine::AnchorPreset::TopRight, -24, Palette::Gem,
            "\xE2\x97\x86", stats.totalGems);

    engine::Sprite* emblem = UiKit::Emblem(world, "imgMenuEmblem", canvas->transform(), 170);
    emblem->SetPosition({0, 170});
    engine::Label* title = UiKit::Text(world, "lblMenuTitle", canvas->transform(), "HEDGEHOP", 96, Palette::White);
    title->SetSize(800, 120);
    title->SetPosition({0, 10});
    title->bold = true;
    title->outlineWidth = 3;
    title->outlineColor = Palette::AccentDark;

    std::string best = LanguageHelper::GetText("HighScore") + ": " + LanguageHelper::FormatNumber(stats.localMaxScore);
    engine::Label* bestLabel = UiKit::Text(world, "lblMenuBest", canvas->transform(), best, 34, Palette::White);
    bestLabel->SetSize(700, 50);
    bestLabel->SetPosition({0, -75});
    bestLabel->shadow = true;

    engine::Button* play = UiKit::PushButton(world, "btnPlay", canvas->transform(), LanguageHelper::GetText("Play"),
                                             340, 110, Palette::Accent);
    play->SetPosition({0, -190});
    play->isDefault = true;
    play->onClick = [screen] { screen->OnPlayClicked(); };
    BuildMessageBoxLayout(world);
    screen->gameObject()->AddComponent<game::MessageBoxManager>();
}

} // namespace content
