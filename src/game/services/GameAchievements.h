#pragma once
// The 22 achievements in the order they are reported, and the counters they are measured by.
#include <array>

#include "game/services/GameAchievement.h"

namespace game {

struct PlayerStats;

class GameAchievements {
  public:
    static constexpr int kCount = 22;

    static const std::array<GameAchievement, kCount>& All();
    // The counter's value for a finished run of `score` points and the player's lifetime figures.
    static long long CounterValue(AchievementCounter counter, long long score, const PlayerStats& stats);
    static bool Holds(const GameAchievement& achievement, long long score, const PlayerStats& stats);
};

} // namespace game
