#pragma once
// Settles, at the plane's death, the missions that only death can decide, and marks every active
// mission that has reached its target as completed.
#include <functional>

#include "game/combat/HandicapType.h"
#include "game/missions/MissionManager.h"
#include "game/world/TerrainDirection.h"

namespace game {

struct DeathCircumstances {
    float flyDistance = 0; // miles
    HandicapType lastCollidedHandicap = HandicapType::None;
    TerrainDirection terrainDirection = TerrainDirection::Straight;
};

class DeathMissions {
public:
    static constexpr int kMilesWindow = 2;
    // `onCompleted` hears each mission completed here, to show its banner.
    static void Settle(MissionManager& missions, const DeathCircumstances& death,
                       const std::function<void(const Mission&)>& onCompleted);
};

} // namespace game
