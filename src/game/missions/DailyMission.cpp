#include "game/missions/DailyMission.h"

namespace game {

bool DailyMission::AdvanceClock(int64_t now) {
    // A clock set back changes nothing: a hunt done stays done and the streak stands until
    // the clock reaches the next day's start again.
    if (now <= timeForNextMission) return false;
    timeForNextMission += kDaySeconds;
    if (isActive) {
        currentDay = kFirstDay;
    } else {
        isActive = true;
        currentDay = currentDay % kDayCount + 1;
    }
    if (now > timeForNextMission) {
        // Each day more that was missed finds the hunt open: the streak restarts. Taken in one
        // step, so a date far in the past never takes hours of steps to catch up.
        timeForNextMission += (now - timeForNextMission + kDaySeconds - 1) / kDaySeconds * kDaySeconds;
        currentDay = kFirstDay;
    }
    return true;
}

} // namespace game
