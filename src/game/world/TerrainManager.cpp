/*
 * Prepares the catalogue's pieces and parks them; a flag makes repeated set-up calls harmless, and
 * null slots are skipped.
 */
#include "game/world/TerrainManager.h"

#include "engine/scene/GameObject.h"
#include "game/world/TerrainBounds.h"

namespace game {

void TerrainManager::SetUp() {
    if (setUp) return;
    setUp = true;
    for (auto* list : {&goStraightTerrains, &turnLeftTerrains, &turnRightTerrains})
        for (engine::GameObject* piece : *list) SetUpPiece(piece);
}

void TerrainManager::SetUpPiece(engine::GameObject* piece) {
    if (!piece) return;
    engine::Transform* t = piece->transform();
    t->SetRotation(engine::Quat::Euler(0, kRestYaw, 0));
    // Measured after the turn to rest yaw, because the half extent along world z changes with
    // rotation.
    float hz = TerrainBounds::HalfExtents(piece).z;
    // Only an Items node directly under the piece is used. Its markers keep their x; a piece
    // without a renderer gets z 150.
    if (engine::Transform* items = t->Find("Items"))
        if (items->parent() == t)
            for (engine::Transform* marker : items->Children())
                marker->SetLocalPosition({marker->localPosition().x, kItemMarkerHeight, hz});
    Park(piece);
}

void TerrainManager::Park(engine::GameObject* piece) {
    if (!piece) return;
    piece->transform()->SetPosition(kParkingPosition);
    piece->transform()->SetRotation(engine::Quat::Euler(0, kRestYaw, 0));
    piece->SetActive(false);
}

// Null slots are counted too.
int TerrainManager::PieceCount() const {
    return static_cast<int>(goStraightTerrains.size() + turnLeftTerrains.size() + turnRightTerrains.size());
}

} // namespace game
