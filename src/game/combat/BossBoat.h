#pragma once
// The boss gunboat: waits abeam, swings round to sail ahead of the plane, then weaves from side
// to side firing its two turrets until its health is gone, and drifts back burning.
#include <string>

#include "engine/math/Mathf.h"
#include "game/combat/BoatBossState.h"
#include "game/combat/BossUnit.h"

namespace game {

class TurretLauncher;

class BossBoat : public BossUnit {
public:
    static constexpr float kIncomingWait = 2;
    static constexpr float kSwingEndAngle = 89.9f;
    static constexpr float kArrivalDistance = 0.01f;
    static constexpr int kStrafeSteps = 9; // sideways targets around the plane: -4 .. +4
    static constexpr int kStrafeCenterStep = 4;
    static constexpr float kStrafeLimit = 9;
    static constexpr float kLookAheadDistance = 1000;
    static constexpr float kDeathDriftSpeed = 7;
    static constexpr float kDeathSlowdown = 10;
    static constexpr float kDeathFallBack = 15;
    static constexpr float kSinkHeight = 0.1f;

    float driveDistance = 150;
    TurretLauncher* turretLauncher1 = nullptr;
    TurretLauncher* turretLauncher2 = nullptr;
    std::string boatWakeTemplate;
    engine::GameObject* boatWake = nullptr;
    BoatBossState boatBossState = BoatBossState::Incoming;
    float elapsedTime = 0;
    float incomingMoveSpeed = 15; // degrees per second
    engine::Vector3 initialIncomingPosVec{0};
    float incomingAngle = 0;
    float strafeMoveSpeed = 5;
    engine::Vector3 currentDirection{0};
    engine::Vector3 targetDirection{0};

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    bool IsDying() const override { return boatBossState == BoatBossState::Dying; }

    // Where the boat makes for next: beside the plane's sideways offset, within the track.
    engine::Vector3 PickTarget() const;

protected:
    void OnKilled() override;

private:
    void Activate();
    void SetCeaseFire(bool cease);
    void UpdateIncoming(float dt);
    void UpdateStrafing(float dt);
    void UpdateDying(float dt);
    // The track's base point flattened to the water.
    engine::Vector3 Base() const;
};

} // namespace game
