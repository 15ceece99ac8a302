/*
 * Lays terrain pieces end to end ahead of the plane and parks the ones it has left. Awake finds
 * the helpers and lays two straight pieces. FixedUpdate then waits for the plane to reach the
 * newest piece, and SetNextTerrain makes that piece current, parks the oldest and joins a new one
 * to its exit. The "current" fields describe the piece the plane is on, the "last" fields the one
 * ahead. The ready flag is set once the first two pieces are down and cleared when no further
 * piece can be laid.
 */
#include "game/world/LandscapeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/HandicapHandler.h"
#include "game/combat/ItemHandler.h"
#include "game/core/Globals.h"
#include "game/world/LandscapeTally.h"
#include "game/world/ScenarioManager.h"
#include "game/world/TerrainBounds.h"
#include "game/world/TerrainManager.h"

namespace game {

void LandscapeManager::FindReferences() {
    // Fields already set are kept, so a reference assigned beforehand wins.
    if (!scenarioManager) scenarioManager = GetComponent<ScenarioManager>();
    if (!handicapHandler) handicapHandler = GetComponent<HandicapHandler>();
    if (!itemHandler) itemHandler = GetComponent<ItemHandler>();
    if (!terrainManager)
        if (engine::GameObject* game = gameObject()->world()->FindIncludingInactive("Game Manager"))
            terrainManager = game->GetComponent<TerrainManager>();
    if (scenarioManager && !scenarioManager->terrainManager) scenarioManager->terrainManager = terrainManager;
}

void LandscapeManager::Awake() {
    FindReferences();
    if (!terrainManager || !scenarioManager) {
        engine::Log::Error("the landscape has no terrain catalogue or scenario manager; no terrain is laid");
        return;
    }
    // The catalogue is set up before the scenario that points to it, and both before the first
    // StepToNext.
    terrainManager->SetUp();
    scenarioManager->SetUp();
    LayInitialPieces();
}

void LandscapeManager::LayInitialPieces() {
    engine::GameObject* a = GetTerrainFromScenarioItem(scenarioManager->StepToNext());
    engine::GameObject* b = GetTerrainFromScenarioItem(scenarioManager->StepToNext());
    // The two must differ, since one object cannot lie in two places.
    if (!a || !b || a == b) {
        engine::Log::Error("the terrain catalogue lacks two straight forest pieces to start on; no terrain is laid");
        return;
    }
    const engine::Quaternion rest = engine::Quat::Euler(0, kRestYaw, 0);
    a->transform()->SetRotation(rest);
    b->transform()->SetRotation(rest);
    const engine::Vector3 ha = TerrainBounds::HalfExtents(a);
    const engine::Vector3 hb = TerrainBounds::HalfExtents(b);
    // The flight line is x = 0 and each piece is set half its width to the left of it. With a half
    // length of 50, the first piece runs from z 0 to 100 and the second starts at 100.
    a->transform()->SetPosition({-ha.x, 0, 0});
    b->transform()->SetPosition({-hb.x, 0, 2 * ha.z});
    a->SetActive(true);
    b->SetActive(true);
    Enqueue(a);
    Enqueue(b);

    const float az = a->transform()->position().z;
    currentTerrain = a;
    currentTerrainDirection = TerrainDirection::Straight;
    currentTerrainEnterPosition = {0, 0, az};
    currentTerrainExitPosition = {0, 0, az + 2 * ha.z};
    currentTerrainCenter = {0, 0, az + ha.z};
    currentTerrainEnterDirection = currentTerrainExitDirection = forwardVector;
    currentTerrainRightDirection = {1, 0, 0};

    const float bz = b->transform()->position().z;
    lastTerrain = b;
    lastTerrainDirection = TerrainDirection::Straight;
    lastTerrainEnterPosition = {0, 0, bz};
    lastTerrainExitPosition = {0, 0, bz + 2 * hb.z};
    lastTerrainCenter = {0, 0, bz + hb.z};
    lastTerrainEnterDirection = lastTerrainExitDirection = forwardVector;
    lastTerrainRightDirection = {1, 0, 0};
    lastHalfZ = hb.z;
    ready = true;
}

bool LandscapeManager::FindPlane() {
    // The search by tag is repeated on each fixed step until the plane turns up, then its
    // transform is kept.
    if (planeObjTrans) return true;
    if (planeTag.empty()) planeTag = "Plane" + std::to_string(Globals::selectedPlane.index);
    if (engine::GameObject* plane = gameObject()->world()->FindWithTag(planeTag)) planeObjTrans = plane->transform();
    return planeObjTrans != nullptr;
}

void LandscapeManager::FixedUpdate() {
    if (!ready || !Globals::selectedPlane.isAlive || !FindPlane()) return;
    // The plane has reached the piece ahead once it is nearer to its centre than half its length:
    // for a straight piece from z 100 to 200, just past z 100 on the centre line. Laying the next
    // piece moves lastTerrainCenter on, so this does not fire again for the same piece.
    if (engine::Vec::Distance(planeObjTrans->position(), lastTerrainCenter) < lastHalfZ) SetNextTerrain();
}

engine::GameObject* LandscapeManager::GetTerrainFromScenarioItem(const ScenarioItem& item) const {
    if (!terrainManager) return nullptr;
    const std::vector<engine::GameObject*>* list = &terrainManager->goStraightTerrains;
    if (item.direction == TerrainDirection::Left) list = &terrainManager->turnLeftTerrains;
    else if (item.direction == TerrainDirection::Right) list = &terrainManager->turnRightTerrains;
    // An index outside the list gives null, which NextFreePiece treats as a failed try.
    if (item.index < 0 || item.index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[item.index];
}

engine::GameObject* LandscapeManager::NextFreePiece(ScenarioItem& item) {
    for (int attempt = 0; attempt < kBusyPieceRetries; ++attempt) {
        // Each try moves the scenario on, so a skipped step is not laid later. On success item
        // matches the returned piece, and SetNextTerrain needs its direction.
        item = scenarioManager->StepToNext();
        engine::GameObject* piece = GetTerrainFromScenarioItem(item);
        // The piece ahead is about to carry the plane; it cannot be laid again beyond itself.
        if (piece && piece != lastTerrain) return piece;
    }
    return nullptr;
}

float LandscapeManager::YawForHeading(const engine::Vector3& f) {
    // The angle has no sign: headings along +x and -x both give 90, and the sign of x tells them
    // apart. Forward yields kRestYaw, +x kRestYaw + 90, -x kRestYaw - 90 and backward kRestYaw -
    // 180.
    float b = engine::Vec::Angle(engine::Vec::Forward, f);
    if (b > kSidewaysMin && b < kSidewaysMax && f.x > 0) b = -b;
    return kRestYaw - b;
}

void LandscapeManager::SetNextTerrain() {
    if (!ready) return;
    ScenarioItem item;
    // Picked before the fields below move on, because NextFreePiece compares against the old
    // lastTerrain.
    engine::GameObject* piece = NextFreePiece(item);
    if (!piece) {
        engine::Log::Error("the scenario names no terrain piece that is free to lay; the landscape stops here");
        ready = false;
        return;
    }

    // The piece the plane has entered becomes the current one.
    currentTerrain = lastTerrain;
    currentTerrainDirection = lastTerrainDirection;
    currentTerrainEnterPosition = lastTerrainEnterPosition;
    currentTerrainEnterDirection = lastTerrainEnterDirection;
    currentTerrainExitPosition = lastTerrainExitPosition;
    currentTerrainExitDirection = lastTerrainExitDirection;
    currentTerrainRightDirection = lastTerrainRightDirection;
    currentTerrainCenter = lastTerrainCenter;

    // NextFreePiece may have picked this oldest piece again, so it is parked before the code below
    // places it and switches it on.
    if (activeCount >= 2) TerrainManager::Park(Dequeue());

    const engine::Vector3 e = currentTerrainExitPosition;
    const engine::Vector3 f = currentTerrainExitDirection;
    // Points left of the heading: for f = (0, 0, 1) and up (0, 1, 0) it is (-1, 0, 0).
    engine::Vector3 lv = glm::cross(f, upVector);
    float length = engine::Vec::Magnitude(lv);
    // A heading parallel to up gives a zero vector, and dividing by its length would spread NaN
    // into the positions.
    lv = length > kParallelEpsilon ? lv / length : engine::Vector3(0);

    engine::Transform* t = piece->transform();
    t->SetRotation(engine::Quat::Euler(0, kRestYaw, 0));
    // Taken at the rest yaw, so the sideways shift does not depend on the heading; h is measured
    // again after the turn.
    const float restHx = TerrainBounds::HalfExtents(piece).x;
    t->SetPosition(e + lv * restHx);
    t->SetRotation(engine::Quat::Euler(0, YawForHeading(f), 0));
    const engine::Vector3 h = TerrainBounds::HalfExtents(piece);

    lastTerrain = piece;
    lastTerrainEnterPosition = e;
    lastTerrainEnterDirection = f;
    switch (item.direction) {
    case TerrainDirection::Left:
        lastTerrainDirection = TerrainDirection::Left;
        lastTerrainExitDirection = lv;
        lastTerrainRightDirection = f;
        // Half the piece ahead, then half to the left. With e = (0, 0, 100), heading +z and half
        // sizes of 50, the exit is (-50, 0, 150) and the centre (0, 0, 150).
        lastTerrainExitPosition = e + f * h.z + lv * h.x;
        lastTerrainCenter = lastTerrainExitPosition - lv * h.x;
        break;
    case TerrainDirection::Right:
        lastTerrainDirection = TerrainDirection::Right;
        lastTerrainExitDirection = -lv;
        lastTerrainRightDirection = -f;
        // The mirror of the left turn: the same example leaves at (50, 0, 150) with the same
        // centre.
        lastTerrainExitPosition = e + f * h.z - lv * h.x;
        lastTerrainCenter = lastTerrainExitPosition + lv * h.x;
        break;
    default:
        lastTerrainDirection = TerrainDirection::Straight;
        lastTerrainExitDirection = f;
        lastTerrainRightDirection = -lv;
        // Straight on covers the full length: the exit is (0, 0, 200), the centre again (0, 0,
        // 150).
        lastTerrainExitPosition = e + f * (2 * h.z);
        lastTerrainCenter = lastTerrainExitPosition - f * h.z;
        break;
    }
    lastHalfZ = h.z;
    piece->SetActive(true);
    Enqueue(piece);
    // The two starting pieces add nothing to this count or to the tally.
    laidCount += 1;
    TerrainType type;
    if (TryParseTerrainType(piece->tag, type)) LandscapeTally::Count(type);
    // Comes last, when the "last" fields and the queue already describe the new piece.
    FillNewestPiece();
}

void LandscapeManager::FillNewestPiece() {
    if (handicapHandler) handicapHandler->PutHandicaps();
    if (itemHandler) itemHandler->PutItems();
}

void LandscapeManager::Enqueue(engine::GameObject* piece) {
    if (activeCount == kQueueSize) return; // never more than a few in use; the ring cannot overflow
    // The index wraps round: in a ring of 4 with head 3 and two pieces queued, the next goes to
    // slot 1.
    activeTerrains[(activeHead + activeCount) % kQueueSize] = piece;
    activeCount += 1;
}

engine::GameObject* LandscapeManager::Dequeue() {
    if (activeCount == 0) return nullptr;
    engine::GameObject* oldest = activeTerrains[activeHead];
    activeTerrains[activeHead] = nullptr;
    activeHead = (activeHead + 1) % kQueueSize;
    activeCount -= 1;
    return oldest;
}

} // namespace game
