#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/PlayerStats.h"

using game::PlayerStats;

// Money, lifetime counters and the best score stop at 0 and at the largest stored number:
// sums that would wrap, and scores too large (or not a number) for an int.
TEST(PlayerStats, CountersSaturateInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct AddCase {
        int counter;
        long long amount;
        int want;
    };
    for (const AddCase& c : {AddCase{5, 3, 8}, AddCase{kMax - 1, 1, kMax}, AddCase{kMax - 1, 4, kMax},
                             AddCase{kMax, kMax, kMax}, AddCase{3, -5, 0}, AddCase{10, -10, 0}}) {
        int counter = c.counter;
        PlayerStats::Add(counter, c.amount);
        EXPECT_EQ(counter, c.want) << c.counter << " + " << c.amount;
    }
    struct ScoreCase {
        double score;
        int want;
    };
    for (const ScoreCase& c : {ScoreCase{2869.9, 2869}, ScoreCase{-418, 0}, ScoreCase{3.0e9, kMax},
                               ScoreCase{2147483647.0, kMax}, ScoreCase{std::nan(""), 0},
                               ScoreCase{std::numeric_limits<double>::infinity(), kMax}})
        EXPECT_EQ(PlayerStats::Saturated(c.score), c.want) << c.score;
}
