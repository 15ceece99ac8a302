#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/menu/MenuStartScreen.h"

namespace content {

void BuildMenuScene(engine::World& world) {
    world.CreateObject("Menu Manager")->AddComponent<game::MenuStartScreen>();
}

} // namespace content
