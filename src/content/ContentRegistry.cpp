#include "content/ContentRegistry.h"

#include "content/planes/PlaneLineupScene.h"
#include "content/planes/PlaneTemplates.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"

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

engine::InputSource* CreateBotPilot(engine::World&) { return nullptr; }

} // namespace content
