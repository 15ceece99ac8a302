/*
 * Climbs from the marker's parent to the nearest ancestor on the terrain layer and takes local z
 * from its half depth along world z, which depends on the piece's yaw at that moment; without such
 * an ancestor the marker stays put.
 */
#include "game/world/TerrainCenterPositioner.h"

#include "engine/scene/GameObject.h"
#include "game/world/TerrainBounds.h"
#include "game/world/TerrainLayer.h"

namespace game {

void TerrainCenterPositioner::Position() {
    engine::Transform* piece = transform()->parent();
    while (piece && piece->gameObject()->layer != TerrainLayer::kTerrain) piece = piece->parent();
    if (!piece) return;
    float hz = TerrainBounds::HalfExtents(piece->gameObject()).z;
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, hz});
}

} // namespace game
