#include "engine/ui/Button.h"

namespace engine {

std::function<void(Button&)> Button::onAnyClick;

ButtonState Button::State() const {
    if (!isEnabled) return ButtonState::Disabled;
    return pressed ? ButtonState::Pressed : ButtonState::Normal;
}

bool Button::Click() {
    if (!isEnabled || !isActiveAndEnabled()) return false;
    if (onAnyClick) onAnyClick(*this);
    // Copy first: a handler may replace or drop the callback, or destroy this object.
    auto handler = onClick;
    if (handler) handler();
    return true;
}

void Button::OnPress(const Vector2&) {
    pressed = isEnabled;
}

void Button::OnRelease(const Vector2&, bool inside) {
    bool wasPressed = pressed;
    pressed = false;
    if (inside && wasPressed) Click();
}

Color Button::OwnTint() const {
    if (!isEnabled) return disabledTint;
    return pressed ? pressedTint : Color::White();
}

} // namespace engine
