#include "content/scenes/Scenes.h"
#include "content/combat/ShieldPanels.h"
#include "content/terrain/LandscapeBuilder.h"
#include "content/ui/MessageBoxLayout.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameManager.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/LightMover.h"
#include "game/hud/InGameMenuManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MessageBoxManager.h"

namespace content {

namespace {
using game::LanguageHelper;

// One "Name ........ value" row of the popup.
void FigureRow(engine::World& world, engine::Transform* card, const char* key, const char* valueName, float y) {
    engine::Label* name = UiKit::Text(world, std::string(valueName) + "Name", card, LanguageHelper::GetText(key), 32,
                                      Palette::InkSoft);
    name->SetSize(300, 56);
    name->SetPosition({-150, y});
    name->alignment = engine::TextAlignment::MiddleLeft;
    engine::Label* value = UiKit::Text(world, valueName, card, "0", 38, Palette::Ink);
    value->SetSize(300, 56);
    value->SetPosition({150, y});
    value->alignment = engine::TextAlignment::MiddleRight;
    value->bold = true;
}

void BuildGameOverPopup(engine::World& world, game::InGameMenuManager* menu) {
    engine::Panel* popup = UiKit::Screen(world, "panelPopupMenu");
    popup->depth = 50;
    auto* shade = world.CreateObject("imgPopupShade", popup->transform())->AddComponent<engine::Sprite>();
    shade->SetAnchor(engine::AnchorPreset::Stretch);
    shade->size = {0, 0};
    shade->color = Palette::Shade;
    shade->blocksInput = true;
    engine::Sprite* card = UiKit::Card(world, "panelPopupMenuInner", popup->transform(), 700, 560);
    card->depth = 1;
    engine::Label* title = UiKit::Text(world, "lblPopupMenuTitle", card->transform(),
                                       LanguageHelper::GetText("GameOverTitle"), 56, Palette::AccentDark);
    title->SetSize(640, 80);
    title->SetPosition({0, 210});
    title->bold = true;
    engine::Label* best = UiKit::Text(world, "lblPopupMenuHighScore", card->transform(),
                                      LanguageHelper::GetText("NewBest"), 30, Palette::Green);
    best->SetSize(640, 44);
    best->SetPosition({0, 150});
    best->bold = true;
    FigureRow(world, card->transform(), "Score", "lblPopupMenuScoreValue", 80);
    FigureRow(world, card->transform(), "Distance", "lblPopupMenuDistanceValue", 10);
    FigureRow(world, card->transform(), "Coins", "lblPopupMenuCoinsValue", -60);
    engine::Button* home = UiKit::PushButton(world, "btnPopupMenuHome", card->transform(),
                                             LanguageHelper::GetText("Home"), 280, 90, Palette::InkSoft);
    home->SetPosition({-160, -190});
    home->onClick = [menu] { menu->OnPopupMenuHomeClicked(); };
    engine::Button* restart = UiKit::PushButton(world, "btnPopupMenuRestart", card->transform(),
                                                LanguageHelper::GetText("Restart"), 280, 90, Palette::Green);
    restart->SetPosition({160, -190});
    restart->onClick = [menu] { menu->OnPopupMenuRestartClicked(); };
}

void BuildSun(engine::World& world) {
    engine::GameObject* sun = world.CreateObject("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    sun->AddComponent<game::LightMover>();
}
} // namespace

void BuildGameScene(engine::World& world) {
    BuildSun(world);
    // The plane's follow camera takes this view over; the input manager steers the plane.
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    world.CreateObject("Input Manager")->AddComponent<game::InGameInputManager>();
    engine::GameObject* manager = world.CreateObject("Game Manager");
    auto* menu = manager->AddComponent<game::InGameMenuManager>();
    BuildGameOverPopup(world, menu);
    manager->AddComponent<game::GameManager>();
    LandscapeBuilder::Build(world, manager);
    BuildShieldPanels(world, nullptr); // the power modes' panels and time bars
    // Tutorials and purchase results; a box on screen holds the run paused.
    BuildMessageBoxLayout(world);
    manager->AddComponent<game::MessageBoxManager>()->pausesGame = true;
}

} // namespace content
