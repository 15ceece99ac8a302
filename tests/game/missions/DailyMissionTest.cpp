#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "game/missions/DailyMission.h"

using game::DailyMission;

namespace {

constexpr int64_t kHour = 3600, kDay = 24 * kHour;

int64_t At(int day, int hour, int minute = 0, int second = 0) {
    return engine::Clock::ToSeconds({2026, 12, day, hour, minute, second});
}

} // namespace

// The daily clock across midnight and 03:00, for an open and a finished hunt, and with the
// device clock moved back and forward.
TEST(DailyMission, ClockMovesTheDayOnAsTheRulesSay) {
    struct Case {
        const char* what;
        int day;
        bool active;
        int64_t next, now;
        bool changed;
        int dayAfter;
        bool activeAfter;
        int64_t nextAfter;
    } cases[] = {
        {"before 03:00", 3, false, At(25, 3), At(25, 2, 59, 59), false, 3, false, At(25, 3)},
        {"at 03:00 exactly", 3, false, At(25, 3), At(25, 3), false, 3, false, At(25, 3)},
        {"just past 03:00, hunt done", 3, false, At(25, 3), At(25, 3, 0, 1), true, 4, true, At(26, 3)},
        {"past 03:00, hunt left open", 4, true, At(25, 3), At(25, 3, 0, 1), true, 1, true, At(26, 3)},
        {"day 5 done rolls to day 1", 5, false, At(25, 3), At(25, 9), true, 1, true, At(26, 3)},
        {"midnight is no day change", 2, false, At(25, 3), At(25, 0, 0, 1), false, 2, false, At(25, 3)},
        {"a day and more away: streak lost", 2, false, At(25, 3), At(26, 4), true, 1, true, At(27, 3)},
        {"a week away", 3, false, At(20, 3), At(27, 12), true, 1, true, At(28, 3)},
        {"clock back an hour: nothing", 3, false, At(25, 3), At(25, 1), false, 3, false, At(25, 3)},
        {"clock back ten days: nothing", 3, false, At(25, 3), At(15, 10), false, 3, false, At(25, 3)},
        {"clock back, hunt open: nothing", 3, true, At(25, 3), At(24, 2), false, 3, true, At(25, 3)},
        {"stored date years back", 2, true, engine::Clock::ToSeconds({2001, 1, 1, 3, 0, 0}), At(25, 12), true, 1, true, At(26, 3)},
    };
    for (const Case& c : cases) {
        DailyMission d;
        d.currentDay = c.day;
        d.isActive = c.active;
        d.timeForNextMission = c.next;
        EXPECT_EQ(d.AdvanceClock(c.now), c.changed) << c.what;
        EXPECT_EQ(d.currentDay, c.dayAfter) << c.what;
        EXPECT_EQ(d.isActive, c.activeAfter) << c.what;
        EXPECT_EQ(d.timeForNextMission, c.nextAfter) << c.what;
        EXPECT_FALSE(d.AdvanceClock(c.now)) << c.what << ": once moved on, the same moment changes nothing";
    }
}

// The device clock moved back and set right again, with the hunt done or open: no second hunt
// (and so no second reward) the same day, and the streak goes on at the next real day.
TEST(DailyMission, ClockSetBackNeverReopensAndKeepsTheStreak) {
    for (bool doneToday : {true, false}) {
        DailyMission d;
        d.currentDay = 2;
        d.isActive = !doneToday;
        d.timeForNextMission = At(25, 3);
        for (int64_t now : {At(24, 12), At(10, 8), At(1, 4), At(24, 23), At(25, 2, 59, 59)}) {
            EXPECT_FALSE(d.AdvanceClock(now));
            EXPECT_EQ(d.isActive, !doneToday) << "no second hunt today";
            EXPECT_EQ(d.currentDay, 2);
        }
        // The next real day: the streak moves on after a hunt, restarts after none.
        EXPECT_TRUE(d.AdvanceClock(At(25, 9)));
        EXPECT_TRUE(d.isActive);
        EXPECT_EQ(d.currentDay, doneToday ? 3 : 1);
        EXPECT_EQ(d.timeForNextMission, At(26, 3));
        EXPECT_LE(d.timeForNextMission - At(25, 9), kDay);
    }
}
