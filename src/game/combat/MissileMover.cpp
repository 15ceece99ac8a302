/*
 * Each frame an active missile moves toward the plane, until a hit, a timeout or the plane's death
 * parks it. Parking deactivates the object, OnDisable then clears the per-flight state, and the
 * next flight's first Update with a plane runs Initialize again. Update and OnTriggerEnter both
 * check isDestroyed, so one flight ends only once.
 */
#include "game/combat/MissileMover.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/MissileLauncher.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"

namespace game {

void MissileMover::Awake() {
    missileTrans = transform();
    if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
        handicapPoolManager = main->GetComponent<HandicapPoolManager>();
    if (engine::Transform* s = missileTrans->Find("Smoke2")) {
        smoke = s->gameObject();
        smokeParticles = smoke->GetComponent<engine::ParticleSystem>();
    }
}

// Runs from Update once a plane is found, so waiting for one does not use up flight time.
void MissileMover::Initialize() {
    initialized = true;
    if (smoke) smoke->SetActive(true);
    if (smokeParticles) {
        smokeParticles->Clear();
        smokeParticles->Play();
    }
    audioPlayed = false;
    isDestroyed = false;
    elapsedTime = 0;
    if (!audioManager) audioManager = AudioManager::Find();
}

void MissileMover::Update() {
    if (!plane.IsPlaneAvailable(*gameObject()->world())) return;
    if (!initialized) Initialize();
    if (isDestroyed) return;
    float dt = engine::Time::deltaTime();
    plane.Track(dt);
    engine::Vector3 target = plane.Position();
    engine::Vector3 position = missileTrans->position();
    // Pure pursuit: the motion always points at the plane, the nose turns after it.
    position += engine::Vec::Normalized(target - position) * speed * dt;
    missileTrans->SetPosition(position);
    // Within 0.1 units (0.01 squared) the heading is too short to turn by, so the old rotation
    // stays.
    if (engine::Vec::SqrMagnitude(target - position) > kFacingSqrDistance)
        missileTrans->SetLocalRotation(engine::Quat::Slerp(
            missileTrans->localRotation(), engine::Quat::LookRotation(target - position), dt * kTurnRate));
    // Plays once per flight. The speed test also guards the division: at plane speed 30 the sound
    // starts within 18 units.
    if (hasSound && !audioPlayed && audioManager && plane.Speed() > 0 &&
        engine::Vec::Distance(target, position) / plane.Speed() < kSoundLeadTime) {
        audioPlayed = true;
        audioManager->MissilePlay();
    }
    elapsedTime += dt;
    // With the defaults, 16 seconds at speed 20 is about 320 units of flight.
    if (elapsedTime > destroyTime || !Globals::selectedPlane.isAlive) {
        isDestroyed = true;
        PoolParking::Park(gameObject());
    }
}

void MissileMover::OnTriggerEnter(engine::GameObject* other) {
    bool plane = false;
    // The collider may sit on a child, so the parents are searched too; any tag beginning with
    // "Plane" counts.
    for (engine::Transform* t = other->transform(); t && !plane; t = t->parent())
        plane = t->gameObject()->tag.rfind("Plane", 0) == 0;
    if (isDestroyed || !plane) return;
    isDestroyed = true;
    if (handicapPoolManager) handicapPoolManager->PlayExplosion(missileTrans->position());
    PoolParking::Park(gameObject());
}

void MissileMover::OnDestroy() {
    // The launcher must drop its pointer before this object is gone.
    if (owner) owner->ReleaseMissile(gameObject());
    owner = nullptr;
}

void MissileMover::OnDisable() {
    initialized = false;
    // While the missile is being torn down its trail has gone first.
    if (smoke && !gameObject()->IsDestroyed()) {
        if (smokeParticles) smokeParticles->Stop(true); // stops and clears the trail
        smoke->SetActive(false);
    }
    plane.Forget();
}

} // namespace game
