/*
 * Holds the fixed table of achievements and decides whether a run and the player's lifetime
 * figures meet one of them. Each row names a counter; CounterValue turns that name into a number,
 * from the score argument or from PlayerStats, and Holds compares it with the row's threshold.
 * Nothing is stored here, so the same arguments give the same answer and a caller may ask again at
 * will.
 */
#include "game/services/GameAchievements.h"

#include "game/core/PlayerStats.h"
#include "game/services/GPGSIds.h"

namespace game {

namespace {
using C = AchievementCounter;
using I = GPGSIds;

// The RunScore rows must stay in rising order: PostAchievement walks the table and stops unlocking
// score rows at the first that fails. A score of 12000 passes 2000, 5000 and 10000 and stops at
// 25000. A missing row would still compile, zero-filled with threshold 0.
constexpr std::array<GameAchievement, GameAchievements::kCount> kAll{{
    {I::achievement_score_2k, "achievement_score_2k", C::RunScore, 2000},
    {I::achievement_score_5k, "achievement_score_5k", C::RunScore, 5000},
    {I::achievement_score_10k, "achievement_score_10k", C::RunScore, 10000},
    {I::achievement_score_25k, "achievement_score_25k", C::RunScore, 25000},
    {I::achievement_score_50k, "achievement_score_50k", C::RunScore, 50000},
    {I::achievement_score_100k, "achievement_score_100k", C::RunScore, 100000},
    {I::achievement_score_250k, "achievement_score_250k", C::RunScore, 250000},
    {I::achievement_score_500k, "achievement_score_500k", C::RunScore, 500000},
    {I::achievement_score_1m, "achievement_score_1m", C::RunScore, 1000000},
    {I::achievement_score_5m, "achievement_score_5m", C::RunScore, 5000000},
    {I::achievement_coin_collector, "achievement_coin_collector", C::LifetimeCoins, 500},
    {I::achievement_coin_holder, "achievement_coin_holder", C::LifetimeCoins, 5000},
    {I::achievement_rich_pilot, "achievement_rich_pilot", C::LifetimeCoins, 75000},
    {I::achievement_novice_miner, "achievement_novice_miner", C::LifetimeGems, 5},
    {I::achievement_senior_miner, "achievement_senior_miner", C::LifetimeGems, 75},
    {I::achievement_treasure_hunter, "achievement_treasure_hunter", C::LifetimeGems, 1250},
    {I::achievement_resurrector, "achievement_resurrector", C::LifetimeResurrected, 3},
    {I::achievement_life_saver, "achievement_life_saver", C::LifetimeResurrected, 40},
    {I::achievement_angel_wings, "achievement_angel_wings", C::LifetimeResurrected, 750},
    {I::achievement_boss_killer, "achievement_boss_killer", C::LifetimeKilledBosses, 3},
    {I::achievement_boss_hunter, "achievement_boss_hunter", C::LifetimeKilledBosses, 100},
    {I::achievement_killing_machine, "achievement_killing_machine", C::LifetimeKilledBosses, 1000},
}};
} // namespace

const std::array<GameAchievement, GameAchievements::kCount>& GameAchievements::All() { return kAll; }

long long GameAchievements::CounterValue(AchievementCounter counter, long long score, const PlayerStats& stats) {
    switch (counter) {
    case C::RunScore: return score;
    case C::LifetimeCoins: return stats.lifetimeCoins;
    case C::LifetimeGems: return stats.lifetimeGems;
    case C::LifetimeResurrected: return stats.lifetimeResurrected;
    case C::LifetimeKilledBosses: return stats.lifetimeKilledBossCount;
    }
    // Reached only by a value outside the listed counters; 0 is below every threshold in the
    // table, so such a row does not hold.
    return 0;
}

// Reaching the threshold is enough: 500 lifetime coins hold the 500 row, 499 do not.
bool GameAchievements::Holds(const GameAchievement& achievement, long long score, const PlayerStats& stats) {
    return CounterValue(achievement.counter, score, stats) >= achievement.threshold;
}

} // namespace game
