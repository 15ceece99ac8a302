/*
 * Builds a gap-free, index-addressed catalogue from the plane objects, then passes this manager to
 * the stats loader. The order in Start matters: before the build, airplanePrefs is empty and every
 * lookup returns null.
 */
#include "game/core/AirplaneManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveManager.h"

namespace game {

void AirplaneManager::Start() {
    BuildCatalogue();
    SaveManager::LoadPlaneStats(*this);
}

void AirplaneManager::BuildCatalogue() {
    airplanePrefs.clear();
    for (engine::GameObject* plane : airplaneList) {
        AirplanePrefs* prefs = plane ? plane->GetComponent<AirplanePrefs>() : nullptr;
        if (!prefs) {
            // Skipping keeps every later plane's index equal to its place in the catalogue.
            engine::Log::Error("plane catalogue: a plane object has no AirplanePrefs; it is left out");
            continue;
        }
        // The index is the size before the push, so if the second of three objects is skipped, the
        // third gets index 1, not 2.
        prefs->planeListIndex = static_cast<int>(airplanePrefs.size());
        airplanePrefs.push_back(prefs);
    }
    if (static_cast<int>(airplanePrefs.size()) != kPlaneCount)
        engine::Log::Warning("plane catalogue holds " + std::to_string(airplanePrefs.size()) + " planes, " +
                             std::to_string(kPlaneCount) + " expected");
}

AirplanePrefs* AirplaneManager::GetPrefs(int planeIndex) const {
    // Bounds follow the entries actually built, not kPlaneCount.
    if (planeIndex < 0 || planeIndex >= static_cast<int>(airplanePrefs.size())) return nullptr;
    return airplanePrefs[planeIndex];
}

} // namespace game
