/*
 * Connects the authored content to the engine: scene builders go to the world under string names,
 * the plane templates follow, and a bot input source is built on request for a given world.
 */
#include "content/ContentRegistry.h"

#include "content/planes/PlaneLineupScene.h"
#include "content/planes/PlaneTemplates.h"
#include "content/scenes/Scenes.h"
#include <memory>

#include "engine/scene/World.h"
#include "game/flight/BotPilot.h"

namespace content {

void RegisterAll(engine::World& world) {
    world.RegisterScene("logoScene", BuildLogoScene);
    world.RegisterScene("loadingScene", BuildLoadingScene);
    world.RegisterScene("mainScene", BuildMainScene);
    world.RegisterScene("menuScene", BuildMenuScene);
    world.RegisterScene("gameScene", BuildGameScene);
    world.RegisterScene("planeLineupScene", BuildPlaneLineupScene);
    RegisterPlaneTemplates(world);
}

// One static slot holds the pilot, so each call destroys the previous one; use only the pointer
// from the latest call, and don't delete it.
engine::InputSource* CreateBotPilot(engine::World& world, bool novice) {
    static std::unique_ptr<game::BotPilot> pilot;
    pilot = std::make_unique<game::BotPilot>(world, novice ? game::BotPilot::Skill::Novice : game::BotPilot::Skill::Expert);
    return pilot.get();
}

} // namespace content
