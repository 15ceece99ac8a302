/*
 * Steers an enemy yacht across the water toward a point ahead of the plane and reports how loud
 * its engine should be. Awake attaches a switched-off wake. The first Update that finds a plane
 * runs Initialize, which starts the wake and sets the heading, and from then on each such frame
 * moves, turns and reports. OnDisable clears the initialized flag and forgets the plane, so a
 * reused boat goes through Initialize again.
 */
#include "game/combat/BoatMover.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"

namespace game {

void BoatMover::Awake() {
    boatTrans = transform();
    if (boatWakeTemplate.empty() || boatWake) return;
    // Made once, when the pooled boat is created.
    engine::Transform* point = boatTrans->Find("WakePoint");
    boatWake = gameObject()->world()->Instantiate(boatWakeTemplate, engine::Vector3(0),
                                                  engine::Quat::Identity(), point ? point : boatTrans);
    if (boatWake) {
        boatWake->transform()->SetLocalPosition(engine::Vector3(0));
        boatWake->transform()->SetLocalRotation(engine::Quat::Euler(0, 180, 0)); // foam streams astern
        boatWake->SetActive(false);
    }
}

// Speed drops one for one with distance down to kMinimumSpeed. For planeSpeed 50 the first term is
// (100 + 230) / 3 = 110, so the boat makes 50 at distance 60 and crawls at 0.1 from about 110
// outward.
float BoatMover::BoatSpeed(float planeSpeed, float distance) {
    return std::max(kMinimumSpeed, (2.0f * planeSpeed + kSpeedBase) / 3.0f - distance);
}

void BoatMover::Initialize() {
    initialized = true;
    if (boatWake) {
        boatWake->SetActive(true);
        if (auto* p = boatWake->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    engine::Vector3 look = plane.LookDirection();
    look.y = 0;
    // A plane pointing straight up or down leaves no level heading, so the boat keeps the rotation
    // it has.
    if (engine::Vec::SqrMagnitude(look) > 0) boatTrans->SetRotation(engine::Quat::LookRotation(look));
    if (!audioManager) audioManager = AudioManager::Find();
}

void BoatMover::Update() {
    if (!plane.IsPlaneAvailable(*gameObject()->world())) return;
    if (!initialized) Initialize();
    float dt = engine::Time::deltaTime();
    plane.Track(dt);
    float s = plane.Speed();
    engine::Vector3 planePos = plane.Position(), look = plane.LookDirection();
    engine::Vector3 boatPos = boatTrans->position();
    engine::Vector3 target{planePos.x + look.x * s * kTargetLeadTime, boatPos.y,
                           planePos.z + look.z * s * kTargetLeadTime};
    float speed = BoatSpeed(s, engine::Vec::Distance(boatPos, planePos));
    engine::Vector3 step = engine::Vec::Normalized(target - boatPos) * speed * dt;
    step.y = 0;
    boatPos += step;
    boatTrans->SetPosition(boatPos);
    // Kept level: a yacht turns toward the point but does not pitch up at the plane above it.
    engine::Vector3 lookAt = planePos + look * s * kLookLeadTime;
    lookAt.y = boatPos.y;
    boatTrans->LookAt(lookAt);
    float sqr = engine::Vec::SqrMagnitude(boatPos - planePos);
    // Loudness falls with the squared distance: 100 units away gives 1 - 10000 / 100000 = 0.9, and
    // it reaches 0 at about 316 units.
    lastBoatCoeff = std::min(1.0f, std::max(0.0f, 1.0f - sqr / kAudioRangeSquared));
    if (audioManager) audioManager->BoatAddCoeff(lastBoatCoeff);
}

void BoatMover::OnDisable() {
    initialized = false;
    // While the boat is being torn down its wake has gone first.
    if (boatWake && !gameObject()->IsDestroyed()) {
        if (auto* p = boatWake->GetComponent<engine::ParticleSystem>()) p->Stop(true);
        boatWake->SetActive(false);
    }
    plane.Forget();
}

} // namespace game
