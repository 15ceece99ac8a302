#include "game/menu/DailyVideoAwardClock.h"

#include "game/core/PlayerStats.h"

namespace game {

bool DailyVideoAwardClock::Advance(PlayerStats& stats, int64_t now) {
    int64_t& next = stats.timeForNextDailyVideoAward;
    if (now > next) {
        // The first day-step past now, however many days were missed: the award opens once.
        next += ((now - next) / kDaySeconds + 1) * kDaySeconds;
        stats.isDailyVideoAwardActive = true;
        return true;
    }
    if (next - now > kMostAhead) {
        // Set back: the opening comes back to between one and two days ahead, on the same hour,
        // so the award neither opens now nor stays shut for as long as the clock went back.
        next -= (next - now - kMostAhead + kDaySeconds - 1) / kDaySeconds * kDaySeconds;
        return true;
    }
    return false;
}

} // namespace game
