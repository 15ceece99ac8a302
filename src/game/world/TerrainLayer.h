#pragma once
// The layer of terrain piece meshes and their colliders. Markers inside a piece find the piece
// by it.
namespace game {

struct TerrainLayer {
    static constexpr int kTerrain = 8;
};

} // namespace game
