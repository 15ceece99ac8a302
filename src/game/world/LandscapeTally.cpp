/*
 * Keeps static running totals of the pieces laid: Count adds one piece at a time, AppendSummary
 * copies the totals out without clearing them, and Reset starts them again.
 */
#include "game/world/LandscapeTally.h"

#include <nlohmann/json.hpp>

namespace game {

int64_t LandscapeTally::piecesLaid = 0;
int64_t LandscapeTally::laidByType[kTerrainTypeCount] = {};
int64_t LandscapeTally::forestStretches = 0;
int64_t LandscapeTally::desertStretches = 0;
int64_t LandscapeTally::waterStretches = 0;
int LandscapeTally::lastStretch = -1;

void LandscapeTally::Reset() {
    piecesLaid = 0;
    for (int64_t& n : laidByType) n = 0;
    forestStretches = desertStretches = waterStretches = 0;
    lastStretch = -1;
}

void LandscapeTally::Count(TerrainType laid) {
    piecesLaid += 1;
    const int i = static_cast<int>(laid);
    // A value outside the enumeration has already been added to piecesLaid, so that total can
    // exceed the sum of laidByType.
    if (i < 0 || i >= kTerrainTypeCount) return;
    laidByType[i] += 1;
    // Transition pieces return here with lastStretch untouched, so they neither start nor end a
    // stretch: Forest, Forest, ForestToWater, Water gives one forest and one water stretch, while
    // Forest, ForestToWater, Forest still gives a single forest stretch.
    if (laid != TerrainType::Forest && laid != TerrainType::Desert && laid != TerrainType::Water) return;
    if (lastStretch == i) return;
    lastStretch = i;
    if (laid == TerrainType::Forest) forestStretches += 1;
    else if (laid == TerrainType::Desert) desertStretches += 1;
    else waterStretches += 1;
}

void LandscapeTally::AppendSummary(nlohmann::ordered_json& summary) {
    nlohmann::ordered_json l;
    l["piecesLaid"] = piecesLaid;
    nlohmann::ordered_json byType;
    for (int i = 0; i < kTerrainTypeCount; ++i) byType[TerrainTypeName(static_cast<TerrainType>(i))] = laidByType[i];
    l["laidByType"] = byType;
    l["forestStretches"] = forestStretches;
    l["desertStretches"] = desertStretches;
    l["waterStretches"] = waterStretches;
    summary["landscape"] = l;
}

} // namespace game
