#pragma once
// Process-wide counts of the landscape laid: pieces by kind and the land and water stretches
// passed, for the run summary of headless runs and for tests. Never persisted.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/world/TerrainType.h"

namespace game {

struct LandscapeTally {
    static int64_t piecesLaid;
    static int64_t laidByType[kTerrainTypeCount];
    static int64_t forestStretches, desertStretches, waterStretches;

    static void Reset();
    // Counts a laid piece; a forest, desert or water piece after a piece of another kind starts a stretch.
    static void Count(TerrainType laid);
    // The tally as the "landscape" block of a run summary.
    static void AppendSummary(nlohmann::ordered_json& summary);

private:
    static int lastStretch; // TerrainType of the stretch being laid, or -1
};

} // namespace game
