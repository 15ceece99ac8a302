#pragma once
// Statistics of the current run. Not persisted; cleared when a run starts.
namespace game {

struct GameStats {
    int selectedDifficulty = 0; // 0 easy .. 3 nightmare; chosen in the menu, survives Reset
    int difficulty = 0;
    float elapsedTime = 0;
    float flyDistance = 0; // miles
    float score = 0;
    int usedSaveMeCount = 0;
    bool isNewlyReseted = false;
    int pickedFuel = 0;
    int pickedCoin = 0;
    int pickedGem = 0;
    int pickedPowerUp = 0;
    bool startedWithNoPowerDown = false;
    bool startedWithHeadStart = false;
    bool startedWithDoubleCoins = false;
    bool startedWithScoreBooster = false;
    bool isInBossMode = false;
    int killedBossCount = 0;
    float highAltitudeFlyDistance = 0;
    float lowAltitudeFlyDistance = 0;
    int pickedCoinWithCoinMagnet = 0;
    int rocksHitWhileInvulnerable = 0;
    float drunkFlyDistance = 0;

    // Clears everything but the chosen difficulty.
    void Reset();
};

} // namespace game
