#pragma once
// What an achievement's threshold is measured against: the run's score or a lifetime counter.
namespace game {

enum class AchievementCounter { RunScore, LifetimeCoins, LifetimeGems, LifetimeResurrected, LifetimeKilledBosses };

} // namespace game
