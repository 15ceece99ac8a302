/*
 * Checks two small value types without a world: the reset of a run's figures, which spares the
 * chosen difficulty, and the mapping from control sensitivity to a coefficient.
 */
#include <gtest/gtest.h>

#include "game/core/ControlSettings.h"
#include "game/core/GameStats.h"

TEST(GameStatsReset, ClearsTheRunButKeepsTheChosenDifficulty) {
    game::GameStats stats;
    stats.selectedDifficulty = 2;
    stats.difficulty = 31;
    stats.elapsedTime = 70;
    stats.flyDistance = 3.5f;
    stats.score = 900;
    stats.usedSaveMeCount = 2;
    stats.isNewlyReseted = stats.isInBossMode = stats.startedWithHeadStart = true;
    stats.pickedCoin = stats.pickedGem = stats.killedBossCount = stats.rocksHitWhileInvulnerable = 4;
    stats.drunkFlyDistance = stats.highAltitudeFlyDistance = 1;
    stats.Reset();
    game::GameStats fresh;
    fresh.selectedDifficulty = 2;
    EXPECT_EQ(stats.selectedDifficulty, 2);
    EXPECT_EQ(stats.difficulty, 0);
    EXPECT_EQ(stats.elapsedTime, 0);
    EXPECT_EQ(stats.flyDistance, 0);
    EXPECT_EQ(stats.score, 0);
    EXPECT_EQ(stats.usedSaveMeCount, 0);
    EXPECT_FALSE(stats.isNewlyReseted || stats.isInBossMode || stats.startedWithHeadStart);
    // The four counters were set to 4, so one that the reset forgot would leave the sum above 0.
    EXPECT_EQ(stats.pickedCoin + stats.pickedGem + stats.killedBossCount + stats.rocksHitWhileInvulnerable,
              0);
    EXPECT_EQ(stats.drunkFlyDistance + stats.highAltitudeFlyDistance, 0);
}

TEST(ControlSettings, SensitivityCoefficient) {
    struct Case {
        float sensitivity, coeff;
    } cases[] = {{0, 0.9f}, {0.5f, 0.65f}, {1, 0.4f}};
    game::ControlSettings settings;
    for (const Case& c : cases) {
        settings.sensitivity = c.sensitivity;
        EXPECT_FLOAT_EQ(settings.GetSensitivityCoeff(), c.coeff) << c.sensitivity;
    }
}
