#pragma once
// The face of a price button: its own colours while it can be pressed, grey while it cannot, so
// an upgrade at its top or on a locked plane reads as out of reach at a glance.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class ButtonFace : public engine::Component {
  public:
    static constexpr float kGreyTop = 0.78f;
    static constexpr float kGreyBottom = 0.64f;

    void Awake() override;
    // Enables or disables the button; a button with a face turns grey while disabled.
    static void SetEnabled(engine::Button* button, bool enabled);

  private:
    void Show(bool enabled);
    engine::Color top{1, 1, 1, 1}, bottom{1, 1, 1, 1};
};

} // namespace game
