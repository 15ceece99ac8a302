/*
 * Fills the world with the hint panel, the audio manager and one main object that carries the main
 * manager, the pools, the missions and the plane catalogue. Each catalogue entry becomes a plane
 * object whose AirplanePrefs receives the entry's values.
 */
#include <string>

#include "content/PlaneCatalogue.h"
#include "content/audio/AudioManagerBuilder.h"
#include "content/combat/CombatTemplates.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/AirplaneManager.h"
#include "game/core/AirplanePrefs.h"
#include "game/core/MainManager.h"
#include "game/missions/MissionManager.h"

namespace content {

namespace {
// The catalogue's plane objects: inactive holders of each plane's values, in garage order.
void AddPlaneCatalogue(engine::World& world, engine::GameObject* main) {
    auto* manager = main->AddComponent<game::AirplaneManager>();
    engine::GameObject* holder = world.CreateObject("Airplanes", main->transform());
    // Switched off before the first plane is added, so each plane sits under an inactive parent
    // from the moment it is made.
    holder->SetActive(false);
    for (const PlaneCatalogueEntry& entry : PlaneCatalogue()) {
        // Read before the push below, so name and list position agree: with an empty list the
        // first entry is Airplane0 at position 0.
        int index = static_cast<int>(manager->airplaneList.size());
        engine::GameObject* plane = world.CreateObject("Airplane" + std::to_string(index), holder->transform());
        ApplyPlaneEntry(entry, *plane->AddComponent<game::AirplanePrefs>());
        manager->airplaneList.push_back(plane);
    }
}
} // namespace

void BuildMainScene(engine::World& world) {
    BuildHintPanel(world);
    engine::GameObject* main = world.CreateObject("Main Manager");
    main->AddComponent<game::MainManager>();
    AddPools(main);
    main->AddComponent<game::MissionManager>();
    AddPlaneCatalogue(world, main);
    BuildAudioManager(world); // survives with the main manager
}

} // namespace content
