#pragma once
// A progress bar the player drags: a press or drag moves the value to the finger, with a round
// thumb at the value. Optional steps snap the value.
#include "engine/ui/ProgressBar.h"

namespace engine {

class Slider : public ProgressBar {
  public:
    Slider() { blocksInput = true; }
    Color thumbColor = Color::Hex(0xfff6e6);
    float thumbSize = 0;   // 0: the bar's height plus a little
    int numberOfSteps = 0; // 0 or 1: continuous

    bool TakesInput() const override { return true; }
    void OnPress(const Vector2& point) override { SetFromPoint(point); }
    void OnDrag(const Vector2& point) override { SetFromPoint(point); }
    void Draw(UIDrawList& list) const override;
    bool CanFocus() const override { return true; }
    // Left/right (or down/up on a vertical bar) step the value: one step, or a tenth.
    bool OnFocusKey(int direction) override;

  private:
    void SetFromPoint(const Vector2& point);
};

} // namespace engine
