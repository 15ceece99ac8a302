#pragma once
// Game-wide helpers: scene switching, pause, squared distances, the price and reward formulas,
// and the per-plane and per-difficulty tables.
#include <array>
#include <string>

#include "engine/math/Mathf.h"

namespace game {

class Utility {
  public:
    static constexpr int kPlaneCount = 15;
    static constexpr int kDifficultyCount = 4;

    static constexpr std::array<int, kPlaneCount> upgradeCounts{4, 5, 6, 7, 8,  8,  8, 9,
                                                                9, 9, 9, 9, 10, 10, 10};
    static constexpr std::array<int, kPlaneCount> repairCoeffs{1,  2,  4,  6,  8,  10, 10, 12,
                                                               12, 15, 15, 15, 18, 18, 18};
    static constexpr std::array<int, kPlaneCount> planeCosts{0,      10000,  25000,  40000,  85000,
                                                             125000, 140000, 150000, 175000, 200000,
                                                             220000, 250000, 300000, 325000, 350000};
    static constexpr std::array<int, 9> saveMePrices{1, 2, 4, 8, 12, 18, 30, 45, 60};
    static constexpr std::array<float, kDifficultyCount> damagesByDifficulty{0.8f, 1.2f, 1.6f, 2.2f};
    static constexpr std::array<float, kDifficultyCount> scoresByDifficulty{0.6f, 1.6f, 4.0f, 8.0f};
    static constexpr std::array<int, kDifficultyCount> startDifficultyByDifficulty{0, 12, 24, 36};

    static constexpr float kPausedTimeScale = 0.0000001f;
    static constexpr int kBaseUpgradeCost = 500;
    static constexpr int kUpgradeStep = 10; // each garage upgrade adds this much to a stat
    static constexpr int kMaxRankAwardGems = 5;
    static constexpr const char* kLoadingScene = "loadingScene";
    static constexpr const char* kGameScene = "gameScene";
    static constexpr const char* kAudioManagerObject = "Audio Manager";

    // --- scene flow and pause ---
    static void LoadScene(const std::string& scene, bool showHint);
    static void StartGame();
    static void PauseGame();
    static void ResumeGame();

    // --- geometry ---
    static float DistSquare(const engine::Vector3& a, const engine::Vector3& b);
    static float DistSquareHorizontal(const engine::Vector3& a, const engine::Vector3& b);

    // --- prices and rewards; plane formulas use the selected plane ---
    static int CalculateUpgradeCost(int startVal, int maxVal);
    static int CalculateUpgradeCost(int planeIndex, int startVal, int maxVal);
    static int CalculateRepairCost(int currentVal, int startVal);
    static int CalculateRepairCost(int planeIndex, int currentVal, int startVal);
    static int CalculatePlaneCost();
    static int CalculatePlaneCost(int planeIndex);
    static int CalculateShopUgradeCost(int startVal);
    static int CalculateLevelAwardCoin(int lvl);
    static int CalculateRankAwardCoin(int rnk);
    static int CalculateRankAwardGem(int rnk);
    static int CalculateExpToNextLevel(int level);
    static int CalculateSaveMePrice(int usedSaveMeCount);

    // --- difficulty tables, for the chosen difficulty ---
    static float GetDamageCoeffByDifficulty();
    static float GetScoreCoeffByDifficulty();
    static int GetStartDifficultyByDifficulty();

    // A plane index made safe for the per-plane tables (a damaged profile can hold anything).
    static int ClampPlaneIndex(int planeIndex);
    static int ClampDifficulty(int difficulty);

  private:
    static int DoubledCost(int doublings);
    static void StopMenuMusic();
};

} // namespace game
