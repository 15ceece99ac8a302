#pragma once
// The daily boss hunt: the day of the five-day streak, whether today's hunt is open, and when
// the next day begins. Days begin at the stored time and follow each other in 24-hour steps.
#include <cstdint>

#include "engine/platform/Clock.h"

namespace game {

struct DailyMission {
    static constexpr int kFirstDay = 1;
    static constexpr int kDayCount = 5;
    static constexpr int64_t kDaySeconds = 24 * 60 * 60;

    int currentDay = kFirstDay;
    bool isActive = true;
    // Local wall time in seconds (engine::Clock); a new record takes the current time.
    int64_t timeForNextMission = engine::Clock::NowLocalSeconds();

    // Moves the day on when `now` (local wall seconds) has passed the next day's start: a hunt
    // left open restarts the streak at day 1, a hunt done opens the next day of the streak.
    // Every further day missed finds the hunt open, so a long absence ends on day 1, open; it is
    // caught up in one call. A clock set back changes nothing. True when anything changed.
    bool AdvanceClock(int64_t now);
};

} // namespace game
