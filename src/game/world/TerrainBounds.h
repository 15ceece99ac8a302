#pragma once
// A terrain piece's size, read from the world bounds of the renderer on the piece's root.
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

namespace game {

class TerrainBounds {
public:
    // Every piece is this far from its centre to an edge; used when a piece has no renderer.
    static constexpr float kDefaultHalfSide = 150.0f;

    // Half extents of the renderer's world bounds along world x, y and z.
    static engine::Vector3 HalfExtents(const engine::GameObject* piece);
};

} // namespace game
