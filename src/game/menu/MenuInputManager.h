#pragma once
// The menu scene's "Input Manager": where the current touch is, for the garage's plane selector.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace game {

class MenuInputManager : public engine::Component {
  public:
    int screenWidth = 0;
    int screenHeight = 0;

    void Start() override;
    // The first current touch in pixels (z = 0), or the origin when nothing touches the screen.
    static engine::Vector3 InputPosition();
};

} // namespace game
