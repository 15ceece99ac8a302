#pragma once
// The menu camera's gentle bob: its height swings about a midpoint on a sine. On a squarer
// screen (about 4:3) it steps back a little, so the menu's scene still fits.
#include "engine/scene/Component.h"

namespace game {

class MenuCameraBobber : public engine::Component {
  public:
    static constexpr float kSquareScreenAspect = 1.3433334f;
    static constexpr float kSquareScreenStepBack = 0.7f;

    float timer = 0;
    float bobbingSpeed = 1.4f; // radians per second
    float bobbingAmount = 0.1f;
    float midpoint = 2.52f;

    void Start() override;
    void LateUpdate() override;
    void Step(float dt);
};

} // namespace game
