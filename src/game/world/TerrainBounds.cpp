/*
 * Measures a piece by carrying the eight corners of its mesh bounds into world space and halving
 * the box around them, so the result follows the piece's present rotation and scale.
 */
#include "game/world/TerrainBounds.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

engine::Vector3 TerrainBounds::HalfExtents(const engine::GameObject* piece) {
    const engine::Vector3 fallback(kDefaultHalfSide);
    if (!piece) return fallback;
    const auto* renderer = piece->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->vertices.empty()) return fallback;
    engine::Vector3 lo, hi;
    renderer->mesh->Bounds(lo, hi);
    const engine::Transform* t = piece->transform();
    engine::Vector3 worldLo(1e30f), worldHi(-1e30f);
    // Bits 0, 1 and 2 pick x, y and z: corner 5 is hi.x, lo.y, hi.z. An unscaled mesh 300 by 200
    // in x and z, yawed 90 degrees, gives 100 along x and 150 along z.
    for (int corner = 0; corner < 8; ++corner) {
        engine::Vector3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        engine::Vector3 w = t->TransformPoint(local);
        worldLo = glm::min(worldLo, w);
        worldHi = glm::max(worldHi, w);
    }
    return (worldHi - worldLo) * 0.5f;
}

} // namespace game
