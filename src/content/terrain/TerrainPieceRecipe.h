#pragma once
// What one authored terrain piece is: its kind, which way it takes the track, the seed its
// relief and planting grow from, and which marker layout and landmark it carries.
#include <cstdint>

#include "game/world/TerrainDirection.h"
#include "game/world/TerrainType.h"

namespace content {

enum class Landmark { None, Lighthouse, Pier, Ruins, Windmill };

struct TerrainPieceRecipe {
    const char* name;
    game::TerrainType type;
    game::TerrainDirection direction;
    uint32_t seed;
    int markerLayout; // which of the kind's handicap and item layouts
    Landmark landmark = Landmark::None;
};

} // namespace content
