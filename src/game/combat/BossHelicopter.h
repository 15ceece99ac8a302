#pragma once
// The boss helicopter: swings in from abeam to hover ahead of the plane, fires a pair of homing
// missiles, slides to a new spot beside and above or below the plane, fires again, and when
// its health is gone spins down into the sea.
#include "engine/math/Mathf.h"
#include "game/combat/BossUnit.h"
#include "game/combat/HeliBossState.h"
#include "game/combat/StrafeAxis.h"

namespace game {

class HandicapPoolManager;

class BossHelicopter : public BossUnit {
public:
    static constexpr float kSwingEndAngle = 89.9f;
    static constexpr float kArrivalDistance = 0.01f;
    static constexpr float kFiringTime = 0.5f;
    static constexpr int kStrafeSteps = 9; // sideways: -4 .. +4 around the plane
    static constexpr int kStrafeCenterStep = 4;
    static constexpr float kStrafeLimit = 9;
    static constexpr int kElevateSteps = 5; // up and down: -2 .. +2 around the plane
    static constexpr int kElevateCenterStep = 2;
    static constexpr float kElevateLimit = 5;
    static constexpr float kIncomingPitch = 7, kIncomingRoll = -15;
    static constexpr float kFiringPitch = 2;
    static constexpr float kStrafeRoll = 15, kStrafePitch = 7, kNearPitch = 2, kNearDistance = 3;
    static constexpr float kAxisThreshold = 0.5f;
    static constexpr float kMissileSpeed = 5;
    static constexpr float kMissileLifetime = 2;
    static constexpr float kDeathDriftSpeed = 7;
    static constexpr float kDeathDrift = 7;   // forward slowdown and fall-back along the track
    static constexpr float kDeathPitch = 10, kDeathRoll = 25;
    static constexpr float kDeathYawRate = 80, kMaxDeathYaw = 200, kYawFade = 200;
    static constexpr float kSeaHeight = 0.2f;
    static constexpr float kMinHeight = 0.1f;
    static constexpr float kRotorSlowdown = 200;

    float flyDistance = 100;
    engine::Transform* propellerTrans = nullptr;
    float propellerRotateSpeed = 600;
    engine::Vector3 propellerRotateAxis{0, 1, 0};
    float lastYaw = 0, currentYaw = 0;
    float targetPitch = 0, currentPitch = 0;
    float targetRoll = 0, currentRoll = 0;
    float rotationSpeed = 10;
    engine::GameObject* muzzleEffect1 = nullptr;
    engine::GameObject* muzzleEffect2 = nullptr;
    engine::Transform* missile1ParentTrans = nullptr;
    engine::Transform* missile2ParentTrans = nullptr;
    float missileLaunchTimer = 0;
    HeliBossState heliBossState = HeliBossState::Incoming;
    float incomingMoveSpeed = 25;
    engine::Vector3 initialIncomingPosVec{0};
    float incomingAngle = 0;
    float strafeMoveSpeed = 15;
    StrafeAxis strafeAxis = StrafeAxis::X_Axis;
    engine::Vector3 upDir{0, 1, 0};
    engine::Vector3 currentDirection{0};
    engine::Vector3 targetDirection{0};
    bool readyToFire = true;
    engine::Vector3 lookAtDir{0};
    HandicapPoolManager* handicapPoolManager = nullptr;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    bool IsDying() const override { return heliBossState == HeliBossState::Dying; }

    engine::Vector3 PickTarget() const;

protected:
    void OnKilled() override;

private:
    void Activate();
    void UpdateIncoming(float dt);
    void UpdateFiring(float dt);
    void UpdateStrafing(float dt);
    void UpdateDying(float dt);
    void LaunchMissiles();
    void Turn(float dt);
    engine::Vector3 FightPosition() const;
};

} // namespace game
