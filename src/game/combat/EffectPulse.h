#pragma once
// A one-shot flash: each time its object is placed it swells and fades out, then parks itself
// back in its pool. Used for the pick-up flash and the heart of explosions.
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class EffectPulse : public engine::Component {
public:
    float duration = 0.3f;
    float startScale = 0.4f;
    float endScale = 1.6f;
    float startAlpha = 1.0f;
    bool spin = true; // a quarter turn over its life, so repeats never look alike

    float elapsed = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply(float t);
    engine::MeshRenderer* body = nullptr;
};

} // namespace game
