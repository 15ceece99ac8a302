#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/MainManager.h"

namespace content {

void BuildMainScene(engine::World& world) {
    BuildHintPanel(world);
    engine::GameObject* main = world.CreateObject("Main Manager");
    main->AddComponent<game::MainManager>();
}

} // namespace content
