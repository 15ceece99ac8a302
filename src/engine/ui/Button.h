#pragma once
// A pressable widget: a press that starts and ends on it calls `onClick`. While held it darkens
// and shrinks a little (with everything drawn on it and below it); when disabled it greys out
// and still swallows presses, so nothing behind it fires.
#include <functional>

#include "engine/ui/UIWidget.h"

namespace engine {

enum class ButtonState { Normal, Pressed, Disabled };

class Button : public UIWidget {
  public:
    Button() { blocksInput = true; }

    std::function<void()> onClick;
    bool isEnabled = true;
    Color pressedTint{0.8f, 0.8f, 0.84f, 1};
    Color disabledTint{0.62f, 0.62f, 0.64f, 0.7f};
    float pressedScale = 0.95f;
    // The screen's main button: Enter presses it when nothing has the focus, and the focus
    // starts on it (a message box's OK).
    bool isDefault = false;
    // The screen's way back: Esc or the controller's B presses it when no screen took the key.
    bool isCancel = false;
    // Heard by every button, for a shared click sound.
    static std::function<void(Button&)> onAnyClick;

    ButtonState State() const;
    bool IsPressed() const { return pressed; }
    // Clicks as a finished tap would (does nothing while disabled); true when it clicked.
    bool Click();

    bool TakesInput() const override { return true; }
    void OnPress(const Vector2& point) override;
    void OnRelease(const Vector2& point, bool inside) override;
    void OnPressCanceled() override { pressed = false; }
    Color OwnTint() const override;
    float OwnPressScale() const override { return pressed && isEnabled ? pressedScale : 1; }
    void OnDisable() override { pressed = false; }
    bool CanFocus() const override { return isEnabled; }
    void OnSubmit() override { Click(); }

  private:
    bool pressed = false;
};

} // namespace engine
