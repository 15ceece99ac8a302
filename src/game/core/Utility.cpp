/*
 * Holds the scene switch, the pause and the price, reward and difficulty formulas as static
 * functions over shared globals. A scene change stores its request in Globals and goes through the
 * loading scene, which reads it from there. The price formulas come in pairs, the shorter one
 * passing on the selected plane's index, and table lookups clamp their index first.
 */
#include "game/core/Utility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"

namespace game {

namespace {
// 500 doubled 21 times still fits an int; past that a damaged value would overflow.
constexpr int kMaxDoublings = 21;
constexpr float kFullRepairPercent = 100;
constexpr float kRepairDiscountPerUpgrade = 5;
constexpr float kRepairDivisor = 300;
constexpr int kLevelAwardPerLevel = 100;
constexpr int kLevelAwardBase = 300;
constexpr int kRankAwardPerRank = 500;
constexpr int kExpPerLevelSquared = 500;
constexpr int kExpPerLevel = 2500;
constexpr int kExpBase = 1000;
} // namespace

void Utility::LoadScene(const std::string& scene, bool showHint) {
    // The request is stored before the load, because the loading scene takes its target and hint
    // flag from these globals.
    Globals::sceneToBeLoaded = scene;
    Globals::showHintOnLoading = showHint;
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("no world to load \"" + scene + "\" in");
        return;
    }
    world->LoadScene(kLoadingScene);
}

void Utility::StartGame() {
    StopMenuMusic();
    LoadScene(kGameScene, false);
}

void Utility::StopMenuMusic() {
    engine::World* world = engine::World::Current();
    // A missing world, audio object or component just leaves nothing to stop, so StartGame carries
    // on to the load.
    engine::GameObject* audio = world ? world->Find(kAudioManagerObject) : nullptr;
    if (!audio) return;
    if (AudioManager* manager = audio->GetComponent<AudioManager>()) manager->MenuMusicStop();
}

void Utility::PauseGame() {
    // A tiny scale instead of zero keeps scaled time from being exactly 0, so a division by it
    // stays defined.
    engine::Time::timeScale = kPausedTimeScale;
}
void Utility::ResumeGame() {
    engine::Time::timeScale = 1;
}

float Utility::DistSquare(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Ignores height, so two points above one another are at distance 0.
float Utility::DistSquareHorizontal(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

int Utility::ClampPlaneIndex(int planeIndex) {
    return std::clamp(planeIndex, 0, kPlaneCount - 1);
}
int Utility::ClampDifficulty(int difficulty) {
    return std::clamp(difficulty, 0, kDifficultyCount - 1);
}

int Utility::DoubledCost(int doublings) {
    if (doublings <= 0) return kBaseUpgradeCost;
    // Each doubling shifts by one bit: 3 doublings give 500 * 8 = 4000.
    return kBaseUpgradeCost << std::min(doublings, kMaxDoublings);
}

int Utility::CalculateUpgradeCost(int startVal, int maxVal) {
    return CalculateUpgradeCost(Globals::selectedPlane.index, startVal, maxVal);
}

int Utility::CalculateUpgradeCost(int planeIndex, int startVal, int maxVal) {
    // Upgrades already bought: the full range holds upgradeCounts steps.
    const long long stepsLeft = (static_cast<long long>(maxVal) - startVal) / kUpgradeStep;
    // For plane 0 with 4 upgrades, a stat of 100 and a maximum of 120 leave 2 steps, so 2 are
    // bought and the next costs 500 * 4 = 2000. A stat above its maximum counts as more bought,
    // and the clamp below bounds the result.
    const long long bought = upgradeCounts[ClampPlaneIndex(planeIndex)] - stepsLeft;
    return DoubledCost(static_cast<int>(std::clamp<long long>(bought, 0, kMaxDoublings)));
}

int Utility::CalculateRepairCost(int currentVal, int startVal) {
    return CalculateRepairCost(Globals::selectedPlane.index, currentVal, startVal);
}

int Utility::CalculateRepairCost(int planeIndex, int currentVal, int startVal) {
    // Two discount upgrades give 90 percent; plane 2 has coefficient 4, so 50 missing points cost
    // 90 * (4 * 50) / 300 = 60.
    const float percent =
        kFullRepairPercent - kRepairDiscountPerUpgrade * Globals::playerStats.cheaperRepairUpgradeCount;
    const float missing = static_cast<float>(startVal) - static_cast<float>(currentVal);
    const float cost = percent * (repairCoeffs[ClampPlaneIndex(planeIndex)] * missing) / kRepairDivisor;
    // Armor above its capacity is nothing to repair, never a refund.
    return cost > 0 ? static_cast<int>(cost) : 0;
}

int Utility::CalculatePlaneCost() {
    return CalculatePlaneCost(Globals::selectedPlane.index);
}
int Utility::CalculatePlaneCost(int planeIndex) {
    return planeCosts[ClampPlaneIndex(planeIndex)];
}

int Utility::CalculateShopUgradeCost(int startVal) {
    // Here startVal is the number of doublings, not a stat: 0 costs 500 and 2 costs 2000.
    return DoubledCost(startVal);
}

int Utility::CalculateLevelAwardCoin(int lvl) {
    return kLevelAwardPerLevel * lvl + kLevelAwardBase;
}
int Utility::CalculateRankAwardCoin(int rnk) {
    return kRankAwardPerRank * rnk;
}
int Utility::CalculateRankAwardGem(int rnk) {
    // Rank 3 gives 3 gems, rank 7 stops at kMaxRankAwardGems, which is 5.
    return std::min(rnk, kMaxRankAwardGems);
}

int Utility::CalculateExpToNextLevel(int level) {
    // Level 1 needs (500 + 2500) * 1 + 1000 = 4000, level 2 needs (1000 + 2500) * 2 + 1000 = 8000.
    return (kExpPerLevelSquared * level + kExpPerLevel) * level + kExpBase;
}

int Utility::CalculateSaveMePrice(int usedSaveMeCount) {
    // Past the table every further revive costs the dearest price.
    const int last = static_cast<int>(saveMePrices.size()) - 1;
    // The first revive, with a count of 0, costs 1; a count of 9 or more stays at 60.
    return saveMePrices[std::clamp(usedSaveMeCount, 0, last)];
}

float Utility::GetDamageCoeffByDifficulty() {
    return damagesByDifficulty[ClampDifficulty(Globals::gameStats.selectedDifficulty)];
}

float Utility::GetScoreCoeffByDifficulty() {
    return scoresByDifficulty[ClampDifficulty(Globals::gameStats.selectedDifficulty)];
}

int Utility::GetStartDifficultyByDifficulty() {
    return startDifficultyByDifficulty[ClampDifficulty(Globals::gameStats.selectedDifficulty)];
}

} // namespace game
