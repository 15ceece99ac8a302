#pragma once
// A pooled homing missile: flies straight at the plane, its nose lagging behind, and parks
// itself after a while or when the plane is gone.
#include "engine/scene/Component.h"
#include "game/combat/PlaneLocator.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class AudioManager;
class HandicapPoolManager;
class MissileLauncher;

class MissileMover : public engine::Component {
  public:
    static constexpr float kTurnRate = 1.5f;
    static constexpr float kSoundLeadTime = 0.6f;
    static constexpr float kFacingSqrDistance = 0.01f;

    bool initialized = false;
    bool hasSound = true;
    float speed = 20.0f;
    float destroyTime = 16.0f;
    float elapsedTime = 0;
    engine::GameObject* smoke = nullptr; // the child "Smoke2"
    engine::ParticleSystem* smokeParticles = nullptr;
    engine::Transform* missileTrans = nullptr;
    PlaneLocator plane;
    AudioManager* audioManager = nullptr;
    bool audioPlayed = false;
    bool isDestroyed = false;
    MissileLauncher* owner = nullptr; // the launcher that sent it this time
    HandicapPoolManager* handicapPoolManager = nullptr;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Reaching the plane ends the missile in a blast; it does not ride along inside the plane.
    void OnTriggerEnter(engine::GameObject* other) override;

  private:
    void Initialize();
};

} // namespace game
