#pragma once
// Spins a part of an item template about its own axis, every frame.
#include "engine/scene/Component.h"

namespace game {

class PowerUpRotator : public engine::Component {
  public:
    static constexpr float kDefaultRotateSpeed = 80.0f; // degrees per second

    engine::Vector3 rotateAxis{0, 0, 1};
    float rotateSpeed = kDefaultRotateSpeed;

    void Update() override;
};

} // namespace game
