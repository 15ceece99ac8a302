/*
 * Keeps two process-wide counters of decided corners, which add up across runs until they are
 * reset.
 */
#include "game/flight/CornerTally.h"

#include <nlohmann/json.hpp>

namespace game {

int64_t CornerTally::met = 0;
int64_t CornerTally::taken = 0;

void CornerTally::Reset() {
    met = taken = 0;
}

// Going straight on at a bend raises only the first count, so taken never exceeds met.
void CornerTally::Count(TerrainDirection terrain, HorizontalMoveDirection side) {
    met += 1;
    if ((terrain == TerrainDirection::Left && side == HorizontalMoveDirection::Left) ||
        (terrain == TerrainDirection::Right && side == HorizontalMoveDirection::Right))
        taken += 1;
}

void CornerTally::AppendSummary(nlohmann::ordered_json& summary) {
    nlohmann::ordered_json c;
    c["met"] = met;
    c["taken"] = taken;
    summary["corners"] = c;
}

} // namespace game
