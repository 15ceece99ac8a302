#pragma once
// The boss fights of a run, on "Game Manager": watches the run's boss flag, brings the next boss
// from the pool when water begins and sends it away after its death, fires the plane's guns in
// pairs while the fire area is held, and drives the boss health bar, the fire-at-will and
// cease-fire banner and the gem reward that pays the n-th boss of a run n gems.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/combat/BossRewardState.h"
#include "game/combat/PlaneLocator.h"

namespace engine {
class GameObject;
class Label;
class ProgressBar;
class Transform;
class UIWidget;
} // namespace engine

namespace game {

class AudioManager;
class HandicapPoolManager;
class InGameInputManager;
class PlaneMover;

class BossManager : public engine::Component {
public:
    static constexpr float kHealthPerStep = 100;
    static constexpr float kHealthPerDifficulty = 0.5f;
    static constexpr float kDamageDivisor = 60;
    static constexpr float kDamageBase = 1.5f;
    static constexpr float kDestroyBossDelay = 10;
    static constexpr float kPulseRate = 5;
    static constexpr float kAmmoSpeedBonus = 100;
    static constexpr float kAmmoRangeSquared = 25000;
    static constexpr float kRewardRiseSpeed = 400;
    static constexpr float kRewardMidY = 200;
    static constexpr float kRewardInMidTime = 1;
    static constexpr float kRewardEdgeInset = 25;
    static constexpr float kRewardMinScale = 0.01f;
    static constexpr float kWarningGrowth = 1.55f;
    static constexpr float kWarningHideAlpha = 0.01f;
    static constexpr float kArrivalSlack = 0.1f;
    static constexpr size_t kTextReserve = 64;

    // Health of a boss as it comes: 100 for the first on the easiest setting, more for each
    // difficulty step and each boss already destroyed this run.
    static float BossStartHealth(int selectedDifficulty, int killedBossCount);
    // Health one plane shell takes off.
    static float DamagePerHit(float planeDamage);

    std::string muzzleEffectTemplate;
    engine::GameObject* muzzleEffect1 = nullptr;
    engine::GameObject* muzzleEffect2 = nullptr;
    bool oldIsInBossMode = false;
    float bossModeElapsedTime = 0;
    engine::GameObject* activeBoss = nullptr;
    bool destroyBoss = false;
    float destroyBossTimer = 0;
    engine::Transform* planeObjTrans = nullptr;
    engine::Transform* ammo1Trans = nullptr;
    engine::Transform* ammo2Trans = nullptr;
    float planeAmmoLaunchInterval = 0.2f;
    float planeAmmoLaunchElapsedTime = 0;
    engine::GameObject* panelBoss = nullptr;
    engine::ProgressBar* progBossHealth = nullptr;
    engine::Label* lblBoss = nullptr;
    float sinTimer = 0;
    engine::GameObject* lblBossWarningObj = nullptr;
    engine::Transform* lblBossWarningTrans = nullptr;
    engine::Label* lblBossWarning = nullptr;
    bool showBossWarning = false;
    float bossRewardInMidTimer = 0;
    BossRewardState bossRewardState = BossRewardState::MovingMid;
    bool showingBossReward = false;
    engine::GameObject* panelBossReward = nullptr;
    engine::Transform* panelBossRewardTrans = nullptr;
    engine::Label* lblBossRewardValue = nullptr;
    HandicapPoolManager* handicapPoolManager = nullptr;
    // The in-run mission tracker counts the kill here; empty while there is none.
    std::function<void()> handleBossKill;
    InGameInputManager* inputManager = nullptr;
    PlaneMover* planeMover = nullptr;
    AudioManager* audioManager = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetBossHealthBarValue(float val);
    void DeactivateAmmo(engine::Transform* ammoTrans);

private:
    void FindUi();
    bool FindPlane();
    void StartBossMode();
    void EndBossMode();
    void UpdateReward(float dt);
    void UpdateGuns(float dt);
    void FireGuns();
    void UpdateWarning(float dt);
    void ParkActiveBoss();

    PlaneLocator plane;
};

} // namespace game
