#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/hud/InGameMenuManager.h"

namespace content {

void BuildGameScene(engine::World& world) {
    engine::GameObject* manager = world.CreateObject("Game Manager");
    manager->AddComponent<game::InGameMenuManager>();
    manager->AddComponent<game::GameManager>();
}

} // namespace content
