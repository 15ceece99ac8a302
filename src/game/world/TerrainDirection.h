#pragma once
// Which way a terrain piece takes the track. `Both` is read as `Straight`; no piece carries it.
namespace game {

enum class TerrainDirection {
    Left = 0,
    Right = 1,
    Straight = 2,
    Both = 3,
};

} // namespace game
