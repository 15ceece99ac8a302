#pragma once
// The daily boss hunt: the day of the five-day streak, whether today's hunt is open, and when
// the next day begins.
#include <cstdint>

#include "engine/platform/Clock.h"

namespace game {

struct DailyMission {
    static constexpr int kFirstDay = 1;
    static constexpr int kDayCount = 5;

    int currentDay = kFirstDay;
    bool isActive = true;
    // Local wall time in seconds (engine::Clock); a new record takes the current time.
    int64_t timeForNextMission = engine::Clock::NowLocalSeconds();
};

} // namespace game
