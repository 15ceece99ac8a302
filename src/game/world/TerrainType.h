#pragma once
// Kinds of terrain piece. A piece's tag is the name of its kind; the values are stored.
#include <string_view>

namespace game {

enum class TerrainType {
    Water = 0,
    Forest = 1,
    WaterToForest = 2,
    ForestToWater = 3,
    Desert = 4,
    WaterToDesert = 5,
    DesertToWater = 6,
};

constexpr int kTerrainTypeCount = 7;

// The tag text of a kind ("Forest"); "Unknown" for a value outside the enumeration.
const char* TerrainTypeName(TerrainType type);
// The kind whose name is `tag`; false when the tag names none.
bool TryParseTerrainType(std::string_view tag, TerrainType& type);

} // namespace game
