#pragma once
// A drawn shape: rectangle, rounded rectangle, circle (or pill) and ring, with a colour, an
// optional vertical gradient, border, soft drop shadow and a fill amount (bars, radial timers).
// No image files: the shape is a signed distance evaluated in the shader.
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIWidget.h"

namespace engine {

enum class SpriteShape { Rect, RoundedRect, Circle, Ring };

class Sprite : public UIWidget {
  public:
    Color color = Color::White();
    SpriteShape shape = SpriteShape::Rect;
    float cornerRadius = 14; // rounded rectangles
    float ringThickness = 6; // rings
    float fillAmount = 1;    // 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    bool gradient = false; // from `color` at the top to `bottomColor`
    Color bottomColor = Color::White();
    float borderWidth = 0;
    Color borderColor = Color::Hex(0x000000, 0.35f);
    bool shadow = false; // a soft shadow below, for cards and buttons
    float softness = 0;  // blurs the edge (glows)

    void Draw(UIDrawList& list) const override;
};

} // namespace engine
