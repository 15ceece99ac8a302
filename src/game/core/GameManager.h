#pragma once
// Controller of one run: creates the plane, keeps the run clock, difficulty step and score,
// notices the plane's death, plays its explosions and hands over to the game-over flow.
#include "engine/scene/Component.h"

namespace game {

class PlaneMover;
class MissionManager;
class LandscapeManager;
class InGameMenuManager;
class AudioManager;
class EventDisplayer;
class Effects;

class GameManager : public engine::Component {
public:
    static constexpr float kDifficultyStepSeconds = 10.0f;
    static constexpr float kAdCacheDelay = 4.0f;
    static constexpr float kPlaneStartHeight = 10.0f;
    static constexpr float kEmptyTankFuel = 0.1f;
    static constexpr int kScoreBoosterBonus = 5;
    static constexpr float kGemScore = 20.0f;
    static constexpr float kBossScore = 150.0f;
    static constexpr float kSpeedScoreDivisor = 50.0f;
    static constexpr float kBig1Delay = 0.3f, kBig1Rearm = -5.0f;
    static constexpr float kBig2Delay = 0.5f, kBig2Rearm = -7.0f;
    static constexpr float kBiggestDelay = 2.0f, kBiggestRearm = -10000.0f;

    engine::GameObject* plane = nullptr;
    float additionalScore = 0;
    bool oldIsAlive = true;
    float explosionBig1Timer = 0;
    float explosionBig2Timer = 0;
    float explosionBiggestTimer = 0;
    MissionManager* missionManager = nullptr;
    LandscapeManager* landscapeManager = nullptr;
    PlaneMover* planeMover = nullptr;
    AudioManager* audioManager = nullptr;
    EventDisplayer* eventDisplayer = nullptr;
    Effects* effects = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleDeathMissions();
    engine::Routine PopupAdCacher();

    // Forward speed used for the flying score; the flight model's when there is one.
    float PlaneSpeed() const;
    int DeathCount() const { return deaths; }
    int ExplosionCount() const { return explosions; }

private:
    void ClearCameraToSolidColour();
    void UpdateScore();
    void HintGunsOutsideBossFights();
    static constexpr float kGunsHintInterval = 15; // seconds of run between two reminders
    bool gunsHintShown = false;
    float gunsHintTime = 0;
    void HandleDeath();
    // Plays one of the death's blasts through `play` and counts it.
    void PlayExplosion(void (Effects::*play)());

    int deaths = 0;
    int explosions = 0;
};

} // namespace game
