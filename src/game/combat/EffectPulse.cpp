/*
 * Plays a one-shot visual driven by its object's activation. OnEnable rewinds the clock and
 * restarts the particles, Update feeds Apply a progress from 0 to 1, and once the longer of
 * duration and linger has passed the object is parked or deactivated.
 */
#include "game/combat/EffectPulse.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/combat/PoolParking.h"

namespace game {

void EffectPulse::OnBuilt() {
    gameObject()->GetComponentsInChildren(particles, true);
}

void EffectPulse::Awake() {
    body = GetComponent<engine::MeshRenderer>();
    particles.clear(); // found again into the room OnBuilt made
    gameObject()->GetComponentsInChildren(particles, true);
}

void EffectPulse::OnEnable() {
    elapsed = 0;
    Apply(0);
    for (engine::ParticleSystem* p : particles) {
        p->Clear();
        p->Play();
    }
}

void EffectPulse::Apply(float t) {
    float s = engine::Mathf::Lerp(startScale, endScale, t);
    transform()->SetLocalScale(engine::Vector3(s));
    if (spin) transform()->SetLocalEulerAngles({0, 0, 90.0f * t});
    // The fade is quadratic: at t = 0.5 the alpha is already down to a quarter of startAlpha.
    if (body) body->material.color.a = startAlpha * (1.0f - t) * (1.0f - t);
}

void EffectPulse::Update() {
    elapsed += engine::Time::deltaTime();
    if (elapsed >= std::max(duration, linger)) {
        if (parkWhenDone)
            PoolParking::Park(gameObject());
        else
            gameObject()->SetActive(false);
        return;
    }
    // Progress stays at 1 while the object lingers, and a zero duration goes straight there
    // without dividing.
    Apply(duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f);
}

} // namespace game
