#pragma once
// A bar filled to `value` (0..1): a rounded track and a rounded fill, left to right or bottom up.
#include <functional>

#include "engine/ui/UIWidget.h"

namespace engine {

class ProgressBar : public UIWidget {
  public:
    float value = 1;
    Color backgroundColor = Color::Hex(0x1d2230, 0.6f);
    Color foregroundColor = Color::Hex(0x7ddc5a);
    Color foregroundBottomColor = Color::Hex(0x4fae3a);
    float cornerRadius = 1e6f; // pill ends by default
    float padding = 3;         // gap between track and fill
    bool vertical = false;
    bool fromRight = false; // fills from the right edge (mirrored bars)
    std::function<void(float)> onChange;

    // Sets the value (clamped) and tells `onChange` when it moved.
    void SetValue(float v);
    void Draw(UIDrawList& list) const override;
};

} // namespace engine
