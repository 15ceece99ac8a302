/*
 * Places the camera in two stages on each LateUpdate. It first derives a steady pose from the
 * plane's position, look and strafe directions and the current distances, then lays a random
 * tremor over it. The steady pose is kept in originPosition and originRotation, so each frame's
 * shake starts from it and never piles up in the camera's transform. Start has to find the camera
 * and the PlaneMover first; without either, a frame does nothing.
 */
#include "game/flight/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"

namespace game {

namespace {
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

// Draws points in a cube until one falls inside the sphere, which about 52% of them do, so the
// number of random draws differs from call to call.
engine::Vector3 RandomInsideUnitSphere() {
    for (;;) {
        // One draw a statement: the order of a call's arguments is the compiler's choice, and
        // compilers choose differently. z comes first, as runs have always drawn them.
        const float z = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const engine::Vector3 p(x, y, z);
        if (engine::Vec::SqrMagnitude(p) <= 1) return p;
    }
}
} // namespace

void FollowCamera::Start() {
    camera = engine::Camera::main();
    if (!camera) {
        // A scene without a camera still gets a view of its plane.
        engine::GameObject* o = gameObject()->world()->CreateObject("Main Camera");
        camera = o->AddComponent<engine::Camera>();
    }
    cameraTrans = camera->transform();
    parentTrans = transform();
    originPosition = cameraTrans->position();
    originRotation = cameraTrans->rotation();
    planeMover = GetComponent<PlaneMover>();
}

float FollowCamera::FieldOfViewForSpeed(float speed) {
    // Speed 250 gives (250 - 150) / 10 + 60 = 70 degrees; 150 and below stay at 60, 500 and above
    // at 95.
    return Clamp((speed - kFovBaseSpeed) / kFovSpeedPerDegree + kBaseFov, kBaseFov, kMaxFov);
}

void FollowCamera::UpdateViewDistances(float dt) {
    if (Globals::selectedPlane.isAlive) {
        heightDistance = kAliveHeight;
        lookAtDistance = kAliveLookAt;
    } else {
        // From the flying values, the rise from 2 to 70 takes 2.72 seconds and the look-at point's
        // fall from 50 to 40 takes 5.
        heightDistance = std::min(kDeadTopHeight, heightDistance + kDeadRiseRate * dt);
        lookAtDistance = std::max(kDeadLookAtMin, lookAtDistance - kDeadLookAtRate * dt);
    }
}

float FollowCamera::UpdateFieldOfView(float dt) {
    float fov = FieldOfViewForSpeed(planeMover->speed);
    if (Globals::selectedPlane.shieldMode == ShieldMode::Drunk) {
        const float s = std::sin(sinTimer);
        sinTimer += kDrunkSwayRate * dt;
        if (sinTimer > 2 * engine::Mathf::PI) sinTimer -= 2 * engine::Mathf::PI;
        // The clamp drops the sine's negative half, so the view swings to 90 and back, then rests
        // at the speed's value for as long.
        fov += (kDrunkFov - fov) * Clamp01(s);
    } else {
        sinTimer = 0;
    }
    return fov;
}

void FollowCamera::LateUpdate() {
    if (!cameraTrans || !planeMover) return;
    const float dt = engine::Time::deltaTime();
    UpdateViewDistances(dt);
    camera->fieldOfView = UpdateFieldOfView(dt);
    // The distance starts at -1, ahead of the plane, and eases back to its target; the clamp stops
    // a long frame from overshooting.
    currentFollowDistance += (targetFollowDistance - currentFollowDistance) * Clamp01(kFollowEase * dt);

    const engine::Vector3 p = parentTrans->position();
    const engine::Vector3& l = planeMover->lookDirection;
    const engine::Vector3& s = planeMover->strafeDirection;
    const float d = planeMover->strafeDist;
    // Taking off the strafe distance puts the camera behind the track's middle, not behind the
    // plane.
    float x = p.x - currentFollowDistance * l.x - d * s.x;
    float z = p.z - currentFollowDistance * l.z - d * s.z;
    if (Globals::selectedPlane.isAlive) {
        hasDeathSpot = false;
    } else if (!hasDeathSpot) {
        hasDeathSpot = true;
        deathSpotX = x;
        deathSpotZ = z;
    }
    if (hasDeathSpot) {
        x = deathSpotX;
        z = deathSpotZ;
    }
    cameraTrans->SetPosition({x, kBaseHeight + heightDistance, z});
    cameraTrans->LookAt(p + l * lookAtDistance, engine::Vec::Up);
    originPosition = cameraTrans->position();
    originRotation = cameraTrans->rotation();
    Shake(dt);
}

void FollowCamera::Shake(float dt) {
    const float base = std::max(planeMover->speed / kShakeSpeedDivisor - kShakeSpeedOffset, kMinShake);
    // A kick of 0.03 fades at 0.06 a second, so in about half a second. The floor takes over at
    // speeds up to 120, where the speed term is zero or less.
    shakeIntensity = std::max(base, shakeIntensity - shakeDecay * dt);
    const float k = Clamp01(shakeSmoothTimeCoeff * dt);
    const float i = shakeIntensity;
    oldShakeX += (engine::Random::Range(-i, i) - oldShakeX) * k;
    oldShakeY += (engine::Random::Range(-i, i) - oldShakeY) * k;
    oldShakeZ += (engine::Random::Range(-i, i) - oldShakeZ) * k;
    oldShakeW += (engine::Random::Range(-i, i) - oldShakeW) * k;
    cameraTrans->SetPosition(originPosition + RandomInsideUnitSphere() * shakeIntensity);
    // Added straight onto the unit rotation, unnormalised: a tremor of a few thousandths.
    engine::Quaternion q = originRotation;
    q.x += oldShakeX;
    q.y += oldShakeY;
    q.z += oldShakeZ;
    q.w += oldShakeW;
    cameraTrans->SetRotation(q);
}

} // namespace game
