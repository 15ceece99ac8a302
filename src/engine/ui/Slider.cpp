/*
 * Turns presses, drags and focus keys into a value from 0 to 1 and draws a thumb over the
 * inherited bar. Both input paths end in SetValue, which reports changes. Drawing mirrors the
 * value as input does, so the thumb stays under the finger when filling from the right.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIDrawList.h"

namespace engine {

void Slider::SetFromPoint(const Vector2& p) {
    const UIRect& r = ScreenRect();
    float v =
        vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0) : (r.width > 0 ? (p.x - r.x) / r.width : 0);
    if (fromRight && !vertical) v = 1 - v;
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. One step would divide by zero, hence the
    // test.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    SetValue(v);
}

bool Slider::OnFocusKey(int direction) {
    // Integer division turns 2 and -2 into 1 and -1, and 1 and -1 into 0. A key across the bar
    // returns false, leaving it free to move the focus.
    int along = vertical ? direction / 2 : (direction == -1 || direction == 1 ? direction : 0);
    if (along == 0) return false;
    if (fromRight && !vertical) along = -along;
    float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.1f;
    SetValue(std::clamp(value + step * static_cast<float>(along), 0.0f, 1.0f));
    return true;
}

void Slider::Draw(UIDrawList& list) const {
    ProgressBar::Draw(list);
    const UIRect& r = ScreenRect();
    float scale = EffectiveScale();
    float d = thumbSize > 0 ? thumbSize * scale : (vertical ? r.width : r.height) + 10 * scale;
    float v = std::clamp(value, 0.0f, 1.0f);
    if (fromRight && !vertical) v = 1 - v;
    Vector2 c =
        vertical ? Vector2(r.center().x, r.y + r.height * v) : Vector2(r.x + r.width * v, r.center().y);
    Color tint = EffectiveTint();
    float a = EffectiveAlpha();
    UIShape shadow;
    // UI y runs upwards, so subtracting 3 drops the shadow below the thumb, which is added later
    // and covers it.
    shadow.rect = {c.x - d * 0.5f, c.y - d * 0.5f - 3 * scale, d, d};
    shadow.cornerRadius = 1e6f;
    shadow.softness = 6 * scale;
    shadow.color = shadow.bottomColor = Color(0, 0, 0, 0.3f * a);
    list.AddShape(shadow);
    UIShape thumb;
    thumb.rect = {c.x - d * 0.5f, c.y - d * 0.5f, d, d};
    thumb.cornerRadius = 1e6f;
    thumb.color =
        Color(thumbColor.r * tint.r, thumbColor.g * tint.g, thumbColor.b * tint.b, thumbColor.a * tint.a * a);
    thumb.bottomColor =
        Color(thumb.color.r * 0.88f, thumb.color.g * 0.86f, thumb.color.b * 0.84f, thumb.color.a);
    list.AddShape(thumb);
}

} // namespace engine
