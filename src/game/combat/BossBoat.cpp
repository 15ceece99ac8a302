/*
 * Drives the boss gunboat as a state machine whose positions are all offsets from the plane's
 * track, so it is placed afresh every frame instead of being pushed along. Awake finds the turrets
 * and wake once. The first Update with a plane runs Activate, and Incoming then leads to Strafing,
 * while OnKilled switches to Dying. The turrets may fire only while strafing, and OnDisable clears
 * the initialized flag so the next use begins at Incoming.
 */
#include "game/combat/BossBoat.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/combat/TurretLauncher.h"
#include "game/flight/PlaneMover.h"

namespace game {

namespace {

// Finds every turret under the boat in child order; the first and the last tagged "Launcher".
void FindLaunchers(engine::Transform* t, TurretLauncher*& first, TurretLauncher*& last) {
    for (engine::Transform* child : t->Children()) {
        if (child->gameObject()->CompareTag("Launcher"))
            if (auto* launcher = child->gameObject()->GetComponent<TurretLauncher>()) {
                // Both pointers must come in null. Each launcher after the first overwrites last,
                // so of three turrets the middle one is not kept, and with a single turret last
                // stays null.
                if (!first)
                    first = launcher;
                else
                    last = launcher;
            }
        // Searching the child's own subtree here, before its next sibling, is what makes the order
        // depth first.
        FindLaunchers(child, first, last);
    }
}

} // namespace

void BossBoat::Awake() {
    bossTrans = transform();
    FindLaunchers(bossTrans, turretLauncher1, turretLauncher2);
    SetCeaseFire(true);
    // The guns' flashes have woken with the boat; they stay hidden until a shot.
    for (TurretLauncher* gun : {turretLauncher1, turretLauncher2})
        if (gun)
            if (engine::Transform* flash = gun->transform()->Find("MuzzleEffect")) flash->gameObject()->SetActive(false);
    MakeExplosions(nullptr, nullptr);
    if (!boatWakeTemplate.empty() && !boatWake) {
        engine::Transform* point = bossTrans->Find("WakePoint");
        boatWake = gameObject()->world()->Instantiate(boatWakeTemplate, engine::Vector3(0), engine::Quat::Identity(),
                                                       point ? point : bossTrans);
        if (boatWake) {
            boatWake->transform()->SetLocalPosition(engine::Vector3(0));
            boatWake->transform()->SetLocalRotation(engine::Quat::Euler(0, 180, 0)); // foam streams astern
            boatWake->SetActive(false);
        }
    }
}

void BossBoat::SetCeaseFire(bool cease) {
    if (turretLauncher1) turretLauncher1->ceaseFire = cease;
    if (turretLauncher2) turretLauncher2->ceaseFire = cease;
}

// Reads planeMover without a check, so it may be called only after FindPlane has succeeded, as
// Update ensures.
engine::Vector3 BossBoat::Base() const {
    engine::Vector3 p = planeMover->startPositon;
    p.y = 0;
    return p;
}

void BossBoat::Activate() {
    initialized = true;
    if (boatWake) {
        boatWake->SetActive(true);
        if (auto* p = boatWake->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    boatBossState = BoatBossState::Incoming;
    elapsedTime = 0;
    incomingAngle = 0;
    ResetForFight();
    // The starting offset lies wholly to the side of the track. UpdateIncoming keeps this vector
    // unchanged and turns it by the full angle so far, so no error builds up from frame to frame.
    initialIncomingPosVec = planeMover->strafeDirection * driveDistance;
    bossTrans->SetPosition(Base() + initialIncomingPosVec);
    currentDirection = targetDirection = engine::Vector3(0);
    SetCeaseFire(true);
}

// Returns a sideways offset from the track, not a world position. With strafeDist 7 and k = 8 the
// sum is 7 + 4 = 11, which is clamped to 9.
engine::Vector3 BossBoat::PickTarget() const {
    const int k = engine::Random::Range(0, kStrafeSteps);
    const float b = std::clamp(planeMover->strafeDist + static_cast<float>(k - kStrafeCenterStep), -kStrafeLimit,
                               kStrafeLimit);
    return planeMover->strafeDirection * b;
}

void BossBoat::Update() {
    if (!FindPlane()) return;
    if (!initialized) Activate();
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    switch (boatBossState) {
    case BoatBossState::Incoming: UpdateIncoming(dt); break;
    case BoatBossState::Strafing: UpdateStrafing(dt); break;
    case BoatBossState::Dying: UpdateDying(dt); break;
    }
    // Aiming at a point far down the track keeps the bow nearly parallel to it: 150 units ahead
    // and 9 to the side, the boat turns by only about 0.6 degrees.
    engine::Vector3 lookAt = Base() + planeMover->lookDirection * kLookAheadDistance;
    lookAt.y = 0;
    bossTrans->LookAt(lookAt);
    if (!IsDying() && audioManager) audioManager->BoatAddCoeff(1);
}

void BossBoat::UpdateIncoming(float dt) {
    if (elapsedTime < kIncomingWait) return; // it lies abeam a moment before it comes about
    // At 15 degrees per second the quarter turn takes about 6 seconds after the 2 second wait.
    incomingAngle += incomingMoveSpeed * dt;
    if (incomingAngle >= kSwingEndAngle) {
        // Snapping to 90 and zeroing the offsets lets UpdateStrafing take over without a jump, as
        // long as strafeDirection turned by -90 degrees is lookDirection.
        incomingAngle = 90;
        currentDirection = targetDirection = engine::Vector3(0);
        SetCeaseFire(false);
        boatBossState = BoatBossState::Strafing;
    }
    bossTrans->SetPosition(Base() + engine::Quat::AngleAxis(-incomingAngle, engine::Vec::Up) * initialIncomingPosVec);
}

void BossBoat::UpdateStrafing(float dt) {
    const float step = strafeMoveSpeed * dt;
    const float distance = engine::Vec::Distance(currentDirection, targetDirection);
    // The second test catches a step that would reach the target this frame. On arrival the next
    // target is picked at once, so the boat does not pause; coming from Incoming, both offsets are
    // zero and a target is picked on the first strafing frame.
    if (distance <= kArrivalDistance || step >= distance - kArrivalDistance) {
        currentDirection = targetDirection;
        targetDirection = PickTarget();
    } else {
        currentDirection = engine::Vec::MoveTowards(currentDirection, targetDirection, step);
    }
    bossTrans->SetPosition(Base() + planeMover->lookDirection * driveDistance + currentDirection);
}

void BossBoat::UpdateDying(float dt) {
    const float t = elapsedTimeSinceDeath += dt;
    // The position is computed from the time since death. The forward offset first grows a little,
    // then shrinks: 150 at t = 0, but 150 + 20 - 60 = 110 at t = 2.
    const engine::Vector3 p = Base() + currentDirection + planeMover->strafeDirection * (kDeathDriftSpeed * t) +
                              planeMover->lookDirection * (driveDistance + kDeathSlowdown * t - kDeathFallBack * t * t);
    bossTrans->SetPosition(p);
    PlayDeathBlasts(t, p.y <= kSinkHeight);
}

// currentDirection is left alone because the death drift starts from that sideways offset.
void BossBoat::OnKilled() {
    boatBossState = BoatBossState::Dying;
    elapsedTimeSinceDeath = 0;
    SetCeaseFire(true);
}

void BossBoat::OnDisable() {
    initialized = false;
    if (gameObject()->IsDestroyed()) return;
    StopExplosions();
    if (boatWake) {
        if (auto* p = boatWake->GetComponent<engine::ParticleSystem>()) p->Stop(true);
        boatWake->SetActive(false);
    }
}

} // namespace game
