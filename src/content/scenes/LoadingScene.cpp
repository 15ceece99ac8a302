#include <string>

#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/core/SceneLoader.h"

namespace content {

void BuildHintPanel(engine::World& world) {
    engine::GameObject* panel = world.CreateObject("panelHints");
    for (int i = 0; i < game::Globals::hintManager.hintCount; ++i)
        world.CreateObject("imgHint" + std::to_string(i), panel->transform());
    world.CreateObject("lblHint", panel->transform());
}

void BuildLoadingScene(engine::World& world) {
    BuildHintPanel(world);
    world.CreateObject("Scene Loader")->AddComponent<game::SceneLoader>();
}

} // namespace content
