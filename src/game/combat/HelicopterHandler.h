#pragma once
// An enemy helicopter's rotor and its sound as the plane closes in.
#include "engine/scene/Component.h"
#include "game/combat/PlaneLocator.h"

namespace game {

class AudioManager;

class HelicopterHandler : public engine::Component {
  public:
    static constexpr float kSoundLeadTime = 0.9f;

    bool initialized = false;
    engine::Transform* propellerTrans = nullptr; // the child "Propeller"
    float propellerRotateSpeed = 600.0f;
    engine::Vector3 propellerRotateAxis{0, 1, 0};
    PlaneLocator plane;
    engine::Transform* heliTrans = nullptr;
    AudioManager* audioManager = nullptr;
    bool audioPlayed = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

} // namespace game
