#pragma once
// The plane catalogue on "Main Manager": the plane model objects in order and, from the first
// frame on, their AirplanePrefs indexed by plane.
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/AirplanePrefs.h"

namespace engine {
class GameObject;
}

namespace game {

class AirplaneManager : public engine::Component {
  public:
    static constexpr int kPlaneCount = 15;

    std::vector<engine::GameObject*> airplaneList;
    std::vector<AirplanePrefs*> airplanePrefs;

    void Start() override;
    // Builds airplanePrefs from airplaneList; Start does this once.
    void BuildCatalogue();
    // The plane at a catalogue index, or null when there is none.
    AirplanePrefs* GetPrefs(int planeIndex) const;
};

} // namespace game
