#pragma once
// An enemy yacht: barely moves while the plane is far, then races to where the plane will be in
// a moment, leaving a wake.
#include <string>

#include "engine/scene/Component.h"
#include "game/combat/PlaneLocator.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioManager;

class BoatMover : public engine::Component {
  public:
    static constexpr float kTargetLeadTime = 1.5f;
    static constexpr float kLookLeadTime = 3.5f;
    static constexpr float kSpeedBase = 230.0f;
    static constexpr float kMinimumSpeed = 0.1f;
    static constexpr float kAudioRangeSquared = 100000.0f;

    bool initialized = false;
    engine::Transform* boatTrans = nullptr;
    PlaneLocator plane;
    std::string boatWakeTemplate;
    engine::GameObject* boatWake = nullptr;
    AudioManager* audioManager = nullptr;
    float lastBoatCoeff = 0; // loudness asked of the boat loop this frame

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // Speed toward the target for a plane at this distance and speed.
    static float BoatSpeed(float planeSpeed, float distance);

  private:
    void Initialize();
};

} // namespace game
