#pragma once
// Process-wide counts of the corners a plane reached and how many it took the right way, for the
// run summary of headless runs and for tests. Never persisted.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/flight/HorizontalMoveDirection.h"
#include "game/world/TerrainDirection.h"

namespace game {

struct CornerTally {
    static int64_t met;   // corners whose turn was decided
    static int64_t taken; // of those, turned the way the terrain goes

    static void Reset();
    // One decided corner: the terrain's way and the side the plane turned to (None: straight on).
    static void Count(TerrainDirection terrain, HorizontalMoveDirection side);
    // The tally as the "corners" block of a run summary.
    static void AppendSummary(nlohmann::ordered_json& summary);
};

} // namespace game
