#pragma once
// The player's profile numbers: money, experience, lifetime counters, ability upgrades and purchases.
#include <cstdint>
#include <limits>

namespace game {

struct PlayerStats {
    static constexpr int kDefaultScoreMultiplier = 10;
    static constexpr int kMaxAbilityUpgradeCount = 8;
    static constexpr int kMaxCounter = std::numeric_limits<int>::max();

    PlayerStats();

    // Money and lifetime counters never wrap: they stop at 0 and at the largest stored value.
    static int Saturated(long long value);
    static int Saturated(double value); // NaN counts as 0
    static void Add(int& counter, long long amount) { counter = Saturated(static_cast<long long>(counter) + amount); }

    int scoreMultiplier = kDefaultScoreMultiplier;
    int totalCoins = 0;
    int totalGems = 0;
    int experience = 0;
    int level = 1;
    int rank = 0;
    int localMaxScore = 0;
    int lifetimeCoins = 0;
    int lifetimeGems = 0;
    int lifetimeKilledBossCount = 0;
    int lifetimePlayCount = 0;
    int lifetimePlayTime = 0;
    int lifetimeResurrected = 0;
    bool hasPermanentDoubleCoin = false;
    bool hasPermanentRemoveAds = false;
    int saveMeUpgradeCount = 0;
    int cheaperRepairUpgradeCount = 0;
    int gemFinderUpgradeCount = 0;
    int fuelUpgradeCount = 0;
    int powerUpInvulnerableUpgradeCount = 0;
    int powerUpAutoPilotUpgradeCount = 0;
    int powerUpMagnetUpgradeCount = 0;
    int powerUpDoubleScoreUpgradeCount = 0;
    int powerDownHalfScoreUpgradeCount = 0;
    int powerDownDrunkUpgradeCount = 0;
    int powerDownSkullUpgradeCount = 0;
    int powerDownRepelUpgradeCount = 0;
    bool hasAgreedTerms = false;
    int lifetimeWatchedVideoCount = 0;
    bool isDailyVideoAwardActive = true;
    // Local wall time in seconds (engine::Clock); a new record takes the current time.
    int64_t timeForNextDailyVideoAward = 0;
};

} // namespace game
