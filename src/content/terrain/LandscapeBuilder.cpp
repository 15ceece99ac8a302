/*
 * Sets up the landscape in two stages, the terrain catalogue on the given manager object and then
 * a separate object for the components that work on it, and finishes with the look. ApplyLook
 * touches only static render settings and needs no world, so the menu backdrop can call it on its
 * own.
 */
#include "content/terrain/LandscapeBuilder.h"

#include "content/terrain/TerrainCatalogue.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "game/combat/HandicapHandler.h"
#include "game/combat/ItemHandler.h"
#include "game/world/LandscapeManager.h"
#include "game/world/ScenarioManager.h"
#include "game/world/TerrainManager.h"

namespace content {

void LandscapeBuilder::Build(engine::World& world, engine::GameObject* gameManager) {
    auto* catalogue = gameManager->AddComponent<game::TerrainManager>();
    // Filled before the landscape components are added, so the piece lists are complete when those
    // start.
    TerrainCatalogue::Build(world, *catalogue);
    engine::GameObject* landscape = world.CreateObject("Landscape Manager");
    landscape->AddComponent<game::ScenarioManager>();
    landscape->AddComponent<game::HandicapHandler>();
    landscape->AddComponent<game::ItemHandler>();
    landscape->AddComponent<game::LandscapeManager>();
    ApplyLook();
}

void LandscapeBuilder::ApplyLook() {
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogStartDistance = kFogStart;
    engine::RenderSettings::fogEndDistance = kFogEnd;
    engine::RenderSettings::fogColor = engine::Color::Hex(0xd6e6ee);
    // Same colour as the fog, so distant land fades into the horizon without an edge; change the
    // two together.
    engine::RenderSettings::skyHorizonColor = engine::Color::Hex(0xd6e6ee);
    engine::RenderSettings::skyTopColor = engine::Color::Hex(0x5d9fd8);
    engine::RenderSettings::ambientLight = engine::Color::Hex(0x7c8aa0);
}

} // namespace content
