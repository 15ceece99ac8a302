#pragma once
// Sends one homing missile from the pool each time it is placed.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class HandicapPoolManager;

class MissileLauncher : public engine::Component {
  public:
    static constexpr float kMissileSpeed = 20.0f;
    static constexpr float kMissileDestroyTime = 16.0f;

    bool hasSound = true;
    engine::Transform* parentTrans = nullptr;
    engine::GameObject* ammoTrans = nullptr; // the missile it launched, or none
    HandicapPoolManager* handicapPoolManager = nullptr;
    bool initialized = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The missile went to another launcher: it is no longer ours to park.
    void ReleaseMissile(engine::GameObject* missile);

  private:
    void Initialize();
    void Launch();
};

} // namespace game
