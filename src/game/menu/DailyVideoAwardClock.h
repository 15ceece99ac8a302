#pragma once
// The clock of the free-coins panel's daily video award: the award opens once local time passes
// the stored time, and the next opening is the same hour a whole number of days later. A clock
// set back never opens it, and never keeps it shut for more than two days either.
#include <cstdint>

namespace game {

struct PlayerStats;

class DailyVideoAwardClock {
  public:
    static constexpr int64_t kDaySeconds = 24 * 60 * 60;
    // The next opening is normally less than a day ahead; further than this the clock was set back.
    static constexpr int64_t kMostAhead = 2 * kDaySeconds;

    // Moves the award on to `now` (local wall seconds); true when the stats changed and want
    // saving. A long absence is caught up in one call.
    static bool Advance(PlayerStats& stats, int64_t now);
};

} // namespace game
