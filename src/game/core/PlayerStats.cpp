/*
 * Starts a new profile's video timer at the current local time and limits counters before they are
 * narrowed to int.
 */
#include "game/core/PlayerStats.h"

#include <algorithm>

#include "engine/platform/Clock.h"

namespace game {

PlayerStats::PlayerStats() : timeForNextDailyVideoAward(engine::Clock::NowLocalSeconds()) {}

int PlayerStats::Saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, kMaxCounter));
}

int PlayerStats::Saturated(double value) {
    // Written as a negated test so that NaN, which compares false, also gives 0.
    if (!(value > 0)) return 0;
    return value >= static_cast<double>(kMaxCounter) ? kMaxCounter : static_cast<int>(value);
}

} // namespace game
