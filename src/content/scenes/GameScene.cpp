/*
 * Builds the in-flight scene: light, speed streaks, camera, input, panels, landscape and the
 * managers that go with them. Apart from the input manager, the managers added here are components
 * of one Game Manager object, and several come right after the layout they serve. The order
 * matters, because a manager that looks up its panels on waking needs them to exist already.
 */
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
#include "content/ui/AdLayout.h"
#include "content/ui/StoreConfirmLayout.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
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
#include "game/menu/PopupIAPManager.h"
#include "game/services/StoreConfirmPanel.h"

namespace content {

namespace {
// Streaks rushing past at speed: the plane's effects keep this ahead of it, facing back at it.
void BuildSpeedEffect(engine::World& world) {
    auto* p = world.CreateObject("SpeedEffect")->AddComponent<engine::ParticleSystem>();
    // At the longest life of 0.9 seconds, 120 particles sustain about 133 a second; a higher
    // steady rate would run into this cap.
    p->maxParticles = 120;
    // No steady stream of streaks appears until other code raises this rate.
    p->emissionRate = 0;
    p->lifetime = {0.6f, 0.9f};
    // Speed times life gives a streak's reach: from 320 x 0.6 = 192 units up to 420 x 0.9 = 378.
    p->startSpeed = {320, 420};
    p->startSize = {0.12f, 0.22f};
    p->endSizeFactor = 1;
    p->shape = engine::ParticleShape::Cone;
    p->coneAngle = 9;
    p->shapeRadius = 30;
    // Starting transparent lets a streak fade in rather than pop up; it peaks at half its life and
    // is still faintly visible when it ends.
    p->startColor = engine::Color(1, 1, 1, 0);
    p->midColor = engine::Color(1, 1, 1, 0.55f);
    p->endColor = engine::Color(1, 1, 1, 0.2f);
    p->midPoint = 0.5f;
    p->blend = engine::ParticleBlend::Additive;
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
    BuildSpeedEffect(world);
    // The plane's follow camera takes this view over; the input manager steers the plane.
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    world.CreateObject("Input Manager")->AddComponent<game::InGameInputManager>();
    engine::GameObject* manager = world.CreateObject("Game Manager");
    // Added before the HUD and popup menu exist, unlike the managers further down that follow
    // their layouts.
    manager->AddComponent<game::InGameMenuManager>();
    BuildHud(world);
    BuildPopupMenu(world);
    BuildResultsAwards(world);
    BuildSaveMePanel(world);
    BuildBossTutorials(world);
    BuildStartOffers(world);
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
    // The boss manager reports a kill to the mission controller through this hook. The pointer is
    // captured by value, as the local variable is gone once the scene is built; the controller
    // must live as long as the hook can be called.
    boss->handleBossKill = [tracker] { tracker->HandleBossKill(); };
    // Tutorials and purchase results; a box on screen holds the run paused.
    BuildMessageBoxLayout(world);
    manager->AddComponent<game::MessageBoxManager>()->pausesGame = true;
    manager->AddComponent<game::PopupIAPManager>();
    // As with the message box, the layout precedes the component that works with it.
    StoreConfirmLayout::Build(world);
    manager->AddComponent<game::StoreConfirmPanel>();
    AdLayout::Build(world, manager);
}

} // namespace content
