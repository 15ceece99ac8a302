/*
 * Flies the boss helicopter through a cycle of firing and sliding to a new spot, after a swing in
 * from the side, until it is killed and falls into the sea. Each state's update sets the position
 * and the pitch and roll it wants; Turn then runs last in the frame, easing the real angles toward
 * those and facing the target. Positions are offsets from the plane's track, held in
 * currentDirection and targetDirection. Missiles come from the shared pool, and OnDisable clears
 * the initialized flag so the next use starts over.
 */
#include "game/combat/BossHelicopter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/MissileLauncher.h"
#include "game/combat/MissileMover.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"

namespace game {

namespace {

engine::GameObject* ChildObject(engine::Transform* t, const char* name) {
    engine::Transform* c = t->Find(name);
    return c ? c->gameObject() : nullptr;
}

} // namespace

void BossHelicopter::Awake() {
    bossTrans = transform();
    if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
        handicapPoolManager = main->GetComponent<HandicapPoolManager>();
    propellerTrans = bossTrans->Find("Propeller");
    muzzleEffect1 = ChildObject(bossTrans, "MuzzleEffect1");
    muzzleEffect2 = ChildObject(bossTrans, "MuzzleEffect2");
    missile1ParentTrans = bossTrans->Find("Missile1");
    missile2ParentTrans = bossTrans->Find("Missile2");
    // The flashes start hidden, and LaunchMissiles switches them on with a shot.
    for (engine::GameObject* flash : {muzzleEffect1, muzzleEffect2})
        if (flash) flash->SetActive(false);
    MakeExplosions(missile1ParentTrans, missile2ParentTrans);
}

void BossHelicopter::Activate() {
    initialized = true;
    // All angles go back to zero because a reused helicopter would otherwise begin with the tilt
    // and spin of its last fall.
    currentPitch = targetPitch = currentRoll = targetRoll = currentYaw = lastYaw = 0;
    heliBossState = HeliBossState::Incoming;
    incomingAngle = 0;
    missileLaunchTimer = 0;
    readyToFire = true;
    ResetForFight();
    initialIncomingPosVec = planeMover->strafeDirection * flyDistance;
    bossTrans->SetPosition(planeMover->startPositon + initialIncomingPosVec);
    currentDirection = targetDirection = lookAtDir = engine::Vector3(0);
    // Records which world axis the sideways movement mostly follows, so UpdateStrafing knows which
    // component tells left from right. A strafeDirection of (0, 0, 1) gives Z_Axis.
    strafeAxis = std::abs(planeMover->strafeDirection.x) > kAxisThreshold ? StrafeAxis::X_Axis : StrafeAxis::Z_Axis;
    bossTrans->LookAt(planeObjTrans->position());
}

// Picks a sideways and a vertical offset around the plane's own, each clamped by itself. With
// elevateDist 4 and m = 4 the height is 4 + 2 = 6, cut to 5.
engine::Vector3 BossHelicopter::PickTarget() const {
    const int k = engine::Random::Range(0, kStrafeSteps);
    const int m = engine::Random::Range(0, kElevateSteps);
    const float e = std::clamp(planeMover->strafeDist + static_cast<float>(k - kStrafeCenterStep), -kStrafeLimit,
                               kStrafeLimit);
    const float f = std::clamp(planeMover->elevateDist + static_cast<float>(m - kElevateCenterStep), -kElevateLimit,
                               kElevateLimit);
    return planeMover->strafeDirection * e + upDir * f;
}

// currentDirection is an offset in world units from the hover point flyDistance ahead, not a unit
// vector.
engine::Vector3 BossHelicopter::FightPosition() const {
    return planeMover->startPositon + planeMover->lookDirection * flyDistance + currentDirection;
}

void BossHelicopter::Update() {
    if (!FindPlane()) return;
    if (!initialized) Activate();
    const float dt = engine::Time::deltaTime();
    switch (heliBossState) {
    case HeliBossState::Incoming: UpdateIncoming(dt); break;
    case HeliBossState::Firing: UpdateFiring(dt); break;
    case HeliBossState::Strafing: UpdateStrafing(dt); break;
    case HeliBossState::Dying: UpdateDying(dt); break;
    }
    Turn(dt);
    if (!IsDying() && audioManager) audioManager->HelicopterLoopAddCoeff(1);
}

void BossHelicopter::UpdateIncoming(float dt) {
    incomingAngle += incomingMoveSpeed * dt;
    if (incomingAngle >= kSwingEndAngle) {
        // Ending on exactly 90 with zero offsets puts the helicopter at the hover point that
        // FightPosition gives, provided strafeDirection turned by -90 degrees is lookDirection. At
        // 25 degrees per second the swing takes about 3.6 seconds.
        incomingAngle = 90;
        currentDirection = targetDirection = engine::Vector3(0);
        heliBossState = HeliBossState::Firing;
    }
    bossTrans->SetPosition(planeMover->startPositon +
                           engine::Quat::AngleAxis(-incomingAngle, engine::Vec::Up) * initialIncomingPosVec);
    targetPitch = kIncomingPitch;
    targetRoll = kIncomingRoll;
}

void BossHelicopter::UpdateFiring(float dt) {
    // The flag limits each stay in this state to one salvo, fired on its first frame. It is set
    // again on the way out, ready for the next stop.
    if (readyToFire) {
        LaunchMissiles();
        readyToFire = false;
    }
    missileLaunchTimer += dt;
    if (missileLaunchTimer > kFiringTime) {
        missileLaunchTimer = 0;
        targetDirection = PickTarget();
        heliBossState = HeliBossState::Strafing;
        readyToFire = true;
    }
    bossTrans->SetPosition(FightPosition());
    targetRoll = 0;
    targetPitch = kFiringPitch;
}

void BossHelicopter::UpdateStrafing(float dt) {
    const float step = strafeMoveSpeed * dt;
    const engine::Vector3 remaining = targetDirection - currentDirection;
    const float distance = engine::Vec::Magnitude(remaining);
    // Snaps to the target when this frame's step would reach it, which prevents overshooting and
    // swinging back and forth around it.
    if (distance <= kArrivalDistance || step >= distance - kArrivalDistance) {
        currentDirection = targetDirection;
        heliBossState = HeliBossState::Firing;
        targetRoll = 0;
    } else {
        currentDirection = engine::Vec::MoveTowards(currentDirection, targetDirection, step);
        // The sign of the distance left along the strafe axis picks the side to bank to: -3 gives
        // a roll target of -15, and +3 gives 15.
        const float along = strafeAxis == StrafeAxis::X_Axis ? remaining.x : remaining.z;
        targetRoll = along < 0 ? -kStrafeRoll : kStrafeRoll;
    }
    bossTrans->SetPosition(FightPosition());
    // In the last 3 units the nose eases to kNearPitch, which equals kFiringPitch, so the
    // helicopter is already levelling when it stops to fire.
    targetPitch = distance > kNearDistance ? kStrafePitch : kNearPitch;
}

void BossHelicopter::UpdateDying(float dt) {
    const float t = elapsedTimeSinceDeath += dt;
    // A fall computed from the time since death. At t = 3 it has moved 21 units sideways, dropped
    // 9, and its lead has shrunk from 100 to 100 + 21 - 63 = 58.
    engine::Vector3 p = planeMover->startPositon + currentDirection +
                        planeMover->strafeDirection * (kDeathDriftSpeed * t) +
                        planeMover->lookDirection * (flyDistance + kDeathDrift * t - kDeathDrift * t * t) -
                        upDir * (t * t);
    // kMinHeight must stay below kSeaHeight, or the clamped height could never count as down on
    // the next test.
    p.y = std::max(kMinHeight, p.y);
    bossTrans->SetPosition(p);
    const bool down = p.y <= kSeaHeight;
    if (!down) {
        targetPitch = kDeathPitch;
        targetRoll = kDeathRoll;
        // The spin rate builds up by 80 per second and reaches its cap of 200 after 2.5 seconds.
        lastYaw = std::min(kMaxDeathYaw, kDeathYawRate * t);
        // Refreshed only while falling, so once down the wreck keeps facing the last stored point
        // instead of following the plane.
        lookAtDir = planeObjTrans->position();
    } else {
        // Making the targets equal to the current angles stops Turn from tilting the wreck
        // further, while its spin fades out at 200 per second.
        targetPitch = currentPitch;
        targetRoll = currentRoll;
        lastYaw = std::max(0.0f, lastYaw - kYawFade * dt);
    }
    currentYaw += lastYaw * dt;
    PlayDeathBlasts(t, down);
}

void BossHelicopter::Turn(float dt) {
    currentPitch = engine::Mathf::MoveTowards(currentPitch, targetPitch, rotationSpeed * dt);
    currentRoll = engine::Mathf::MoveTowards(currentRoll, targetRoll, rotationSpeed * dt);
    const engine::Vector3 target = IsDying() ? lookAtDir : planeObjTrans->position();
    if (engine::Vec::SqrMagnitude(target - bossTrans->position()) > 0) bossTrans->LookAt(target);
    // Applied after LookAt, which sets the rotation anew, so pitch, yaw and roll are added to a
    // fresh heading and do not pile up.
    bossTrans->Rotate({currentPitch, currentYaw, currentRoll}, engine::Space::Self);
    // The rotor runs at full speed until death, then loses 200 per second: 600 falls to zero in 3
    // seconds, and the max keeps it from turning backwards.
    const float t = IsDying() ? elapsedTimeSinceDeath : 0;
    if (propellerTrans)
        propellerTrans->Rotate(propellerRotateAxis * (std::max(0.0f, propellerRotateSpeed - kRotorSlowdown * t) * dt),
                               engine::Space::Self);
}

void BossHelicopter::LaunchMissiles() {
    if (!handicapPoolManager) return;
    struct Rail { engine::Transform* point; engine::GameObject* flash; bool sound; };
    const bool flashes = Globals::graphicsQuality != GraphicsQuality::Low;
    for (const Rail& rail : {Rail{missile1ParentTrans, muzzleEffect1, true}, Rail{missile2ParentTrans, muzzleEffect2, false}}) {
        // Each rail takes its own missile, so one that is missing or busy costs only that rail its
        // shot.
        engine::GameObject* missile = handicapPoolManager->TakeMissileAmmo();
        // A missile still in flight is left to fly.
        if (!missile || !PoolParking::IsFree(missile) || !rail.point) continue;
        missile->transform()->SetPosition(rail.point->position());
        missile->transform()->SetRotation(rail.point->rotation());
        if (auto* mover = missile->GetComponent<MissileMover>()) {
            mover->speed = kMissileSpeed;
            mover->destroyTime = kMissileLifetime;
            // Only the first rail's missile has its sound flag set, so the pair does not double
            // it.
            mover->hasSound = rail.sound;
            // The last launcher that flew this missile must not park it from now on.
            if (mover->owner) mover->owner->ReleaseMissile(missile);
            mover->owner = nullptr;
        }
        // Switched on after its place and mover settings are in, so code that runs on activation
        // finds this launch's values.
        missile->SetActive(true);
        CombatTally::missilesLaunched += 1;
        if (flashes && rail.flash) {
            // Switching off and on restarts a flash that is still showing from the previous salvo.
            rail.flash->SetActive(false);
            rail.flash->SetActive(true);
        }
    }
}

// The death clock must start at zero, because the fall, spin and rotor speed are all computed from
// it.
void BossHelicopter::OnKilled() {
    heliBossState = HeliBossState::Dying;
    elapsedTimeSinceDeath = 0;
}

void BossHelicopter::OnDisable() {
    initialized = false;
    if (!gameObject()->IsDestroyed()) StopExplosions();
}

} // namespace game
