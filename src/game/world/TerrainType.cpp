/*
 * Translates kinds to tag names and back through one shared table.
 */
#include "game/world/TerrainType.h"

namespace game {

namespace {
// Indexed by enum value, so the order must match TerrainType: entry 4 is Desert.
constexpr const char* kNames[kTerrainTypeCount] = {"Water",  "Forest",        "WaterToForest", "ForestToWater",
                                                   "Desert", "WaterToDesert", "DesertToWater"};
}

const char* TerrainTypeName(TerrainType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kTerrainTypeCount ? kNames[i] : "Unknown";
}

// Matches the whole name, case included; on failure `type` keeps its old value.
bool TryParseTerrainType(std::string_view tag, TerrainType& type) {
    for (int i = 0; i < kTerrainTypeCount; ++i)
        if (tag == kNames[i]) {
            type = static_cast<TerrainType>(i);
            return true;
        }
    return false;
}

} // namespace game
