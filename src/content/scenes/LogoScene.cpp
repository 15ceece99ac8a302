#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/LogoManager.h"

namespace content {

void BuildLogoScene(engine::World& world) {
    engine::GameObject* logo = world.CreateObject("imgZemvar");
    engine::GameObject* terms = world.CreateObject("panelTerms");
    world.CreateObject("btnTermsStart", terms->transform());
    auto* manager = world.CreateObject("Logo Manager")->AddComponent<game::LogoManager>();
    manager->panelTerms = terms;
    (void)logo;
}

} // namespace content
