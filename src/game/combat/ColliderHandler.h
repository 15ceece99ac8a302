#pragma once
// The plane's contact handler: terrain kills at once; everything else that carries damage hurts
// one side of the plane, alternating, by its damage scaled by the difficulty.
#include "engine/scene/Component.h"

namespace game {

class PlaneMover;
class FollowCamera;
class AudioManager;
class Effects;
class HandicapHandler;
class HandicapPoolManager;

class ColliderHandler : public engine::Component {
  public:
    static constexpr float kHitShake = 0.03f;
    static constexpr float kHitSideOffset = 2.0f;

    Effects* effects = nullptr;
    PlaneMover* planeMover = nullptr;
    FollowCamera* followCamera = nullptr;
    AudioManager* audioManager = nullptr;
    HandicapHandler* handicapHandler = nullptr;
    HandicapPoolManager* handicapPool = nullptr;
    bool lastDamageSide = false; // false: the last hit was on the left

    void Start() override;
    void OnTriggerEnter(engine::GameObject* other) override;

  private:
    void StopPlane();
    void ShakeAndSound();
    void Explode(bool right);
};

} // namespace game
