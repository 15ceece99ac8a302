#include "content/scenes/Scenes.h"
#include "content/combat/BossTemplates.h"
#include "content/combat/ShieldPanels.h"
#include "content/hud/BossPanels.h"
#include "content/hud/CornerWarningLayout.h"
#include "content/hud/EventBannerLayout.h"
#include "content/hud/HudLayout.h"
#include "content/hud/ResultsLayout.h"
#include "content/terrain/CornerMarks.h"
#include "content/hud/StartOffersLayout.h"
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
#include "game/combat/BossManager.h"
#include "game/core/GameManager.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/LightMover.h"
#include "game/hud/CornerWarning.h"
#include "game/hud/EventDisplayer.h"
#include "game/hud/InGameMenuManager.h"
#include "game/hud/MissionGUIManager.h"
#include "game/missions/InGameMissionController.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MessageBoxManager.h"

namespace content {

namespace {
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
    manager->AddComponent<game::InGameMenuManager>();
    BuildHud(world);
    BuildPopupMenu(world);
    BuildResultsAwards(world);
    BuildSaveMePanel(world);
    BuildBossTutorials(world);
    BuildStartOffers(world);
    BuildStartCover(world);
    BuildSparkles(world);
    BuildEventBanner(world);
    manager->AddComponent<game::EventDisplayer>();
    auto* results = manager->AddComponent<game::MissionGUIManager>();
    results->hasTiredPanel = true;
    manager->AddComponent<game::GameManager>();
    LandscapeBuilder::Build(world, manager);
    BuildCornerMarks(world);
    BuildCornerWarning(world);
    manager->AddComponent<game::CornerWarning>();
    BuildShieldPanels(world, nullptr); // the power modes' panels and time bars
    // Boss fights: their panels first, so the manager finds them as it wakes.
    BuildBossPanels(world);
    auto* boss = manager->AddComponent<game::BossManager>();
    boss->muzzleEffectTemplate = boss_templates::kPlaneMuzzle;
    auto* tracker = manager->AddComponent<game::InGameMissionController>();
    boss->handleBossKill = [tracker] { tracker->HandleBossKill(); };
    // Tutorials and purchase results; a box on screen holds the run paused.
    BuildMessageBoxLayout(world);
    manager->AddComponent<game::MessageBoxManager>()->pausesGame = true;
}

} // namespace content
