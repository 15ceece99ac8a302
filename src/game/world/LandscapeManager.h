#pragma once
// Streams the endless landscape: keeps two terrain pieces in use (the one under the plane and the
// one ahead), lays the next one beyond when the plane enters the one ahead, parks the one behind,
// and has every new piece filled with handicaps and then items.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/world/ScenarioItem.h"
#include "game/world/TerrainDirection.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class HandicapHandler;
class ItemHandler;
class ScenarioManager;
class TerrainManager;

class LandscapeManager : public engine::Component {
public:
    static constexpr engine::Vector3 kParkingPosition{0, 10000, 0};
    static constexpr float kRestYaw = 90.0f;
    static constexpr float kParallelEpsilon = 0.00001f;
    // A heading within this many degrees of a right angle to +z counts as exactly sideways.
    static constexpr float kSidewaysMin = 89.0f, kSidewaysMax = 91.0f;
    // Tries at stepping past a piece that is still in use, before giving up for this step.
    static constexpr int kBusyPieceRetries = 8;

    // The newest piece, laid ahead of the plane.
    engine::GameObject* lastTerrain = nullptr;
    TerrainDirection lastTerrainDirection = TerrainDirection::Straight;
    engine::Vector3 lastTerrainEnterPosition{0};
    engine::Vector3 lastTerrainEnterDirection{0, 0, 1};
    engine::Vector3 lastTerrainExitPosition{0};
    engine::Vector3 lastTerrainExitDirection{0, 0, 1};
    engine::Vector3 lastTerrainRightDirection{1, 0, 0};
    engine::Vector3 lastTerrainCenter{0};

    // The piece under the plane.
    engine::GameObject* currentTerrain = nullptr;
    TerrainDirection currentTerrainDirection = TerrainDirection::Straight;
    engine::Vector3 currentTerrainEnterPosition{0};
    engine::Vector3 currentTerrainEnterDirection{0, 0, 1};
    engine::Vector3 currentTerrainExitPosition{0};
    engine::Vector3 currentTerrainExitDirection{0, 0, 1};
    engine::Vector3 currentTerrainRightDirection{1, 0, 0};
    engine::Vector3 currentTerrainCenter{0};

    engine::Transform* planeObjTrans = nullptr;
    engine::Vector3 upVector{0, 1, 0};
    engine::Vector3 forwardVector{0, 0, 1};
    HandicapHandler* handicapHandler = nullptr;
    ItemHandler* itemHandler = nullptr;
    TerrainManager* terrainManager = nullptr;
    ScenarioManager* scenarioManager = nullptr;

    void Awake() override;
    void FixedUpdate() override;

    engine::GameObject* GetTerrainFromScenarioItem(const ScenarioItem& item) const;
    void SetNextTerrain();

    // The pieces in use, oldest first.
    int ActiveTerrainCount() const { return activeCount; }
    engine::GameObject* ActiveTerrain(int i) const { return activeTerrains[(activeHead + i) % kQueueSize]; }
    int LaidCount() const { return laidCount; }
    bool IsReady() const { return ready; }

    // Yaw in degrees that turns a piece from its rest orientation to be entered heading `f`.
    static float YawForHeading(const engine::Vector3& f);

private:
    static constexpr int kQueueSize = 4;

    void FindReferences();
    void LayInitialPieces();
    bool FindPlane();
    void Enqueue(engine::GameObject* piece);
    engine::GameObject* Dequeue();
    engine::GameObject* NextFreePiece(ScenarioItem& item);
    void FillNewestPiece();

    // A fixed ring instead of a growing queue: nothing is allocated while the run plays.
    std::array<engine::GameObject*, kQueueSize> activeTerrains{};
    int activeHead = 0;
    int activeCount = 0;
    int laidCount = 0;
    bool ready = false;
    float lastHalfZ = 0;
    std::string planeTag;
};

} // namespace game
