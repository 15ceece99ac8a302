#pragma once
// A one-shot flash: each time its object is placed it swells and fades out and its particle
// bursts start over; once the last spark is gone it parks itself back in its pool. Used for the
// pick-up flash, muzzle flashes and explosions.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace game {

class EffectPulse : public engine::Component {
  public:
    float duration = 0.3f; // the flash itself
    float linger = 0;      // seconds the object stays for its particles; the flash's time if less
    float startScale = 0.4f;
    float endScale = 1.6f;
    float startAlpha = 1.0f;
    bool spin = true;         // a quarter turn over its life, so repeats never look alike
    bool parkWhenDone = true; // a pooled effect goes back to the pool; a part of a unit just hides

    float elapsed = 0;

    void OnBuilt() override; // finds its particles while the pool is made, not at its first use
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Apply(float t);
    engine::MeshRenderer* body = nullptr;
    std::vector<engine::ParticleSystem*> particles;
};

} // namespace game
