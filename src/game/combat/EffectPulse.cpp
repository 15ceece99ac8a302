#include "game/combat/EffectPulse.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/combat/PoolParking.h"

namespace game {

void EffectPulse::Awake() { body = GetComponent<engine::MeshRenderer>(); }

void EffectPulse::OnEnable() {
    elapsed = 0;
    Apply(0);
}

void EffectPulse::Apply(float t) {
    float s = engine::Mathf::Lerp(startScale, endScale, t);
    transform()->SetLocalScale(engine::Vector3(s));
    if (spin) transform()->SetLocalEulerAngles({0, 0, 90.0f * t});
    if (body) body->material.color.a = startAlpha * (1.0f - t) * (1.0f - t);
}

void EffectPulse::Update() {
    elapsed += engine::Time::deltaTime();
    float t = duration > 0 ? elapsed / duration : 1.0f;
    if (t >= 1.0f) {
        PoolParking::Park(gameObject());
        return;
    }
    Apply(t);
}

} // namespace game
