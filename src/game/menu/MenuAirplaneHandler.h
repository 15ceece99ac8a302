#pragma once
// On each garage plane model: turns its propellers ("Propeller", "Propeller2") at 1.3 turns a
// second about their own axis.
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class MenuAirplaneHandler : public engine::Component {
  public:
    static constexpr float kTurnsPerSecond = 1.3f;

    engine::Transform* propellerTrans = nullptr;
    engine::Transform* propeller2Trans = nullptr;

    void Start() override;
    void Update() override;
};

} // namespace game
