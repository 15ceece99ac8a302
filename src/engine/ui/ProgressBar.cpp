/*
 * Keeps a value between 0 and 1 and draws it as a rounded track with a fill inset by the padding,
 * growing sideways or upward.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/ui/UIDrawList.h"

namespace engine {

void ProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // An unchanged value, compared after clamping, does not call onChange.
    if (v == value) return;
    value = v;
    if (onChange) onChange(value);
}

void ProgressBar::Draw(UIDrawList& list) const {
    const UIRect& r = ScreenRect();
    Color tint = EffectiveTint();
    float a = EffectiveAlpha();
    float scale = EffectiveScale();
    auto mul = [&](const Color& c) {
        return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * a);
    };
    UIShape track;
    track.rect = r;
    track.cornerRadius = cornerRadius * scale;
    track.color = track.bottomColor = mul(backgroundColor);
    list.AddShape(track);
    float v = std::clamp(value, 0.0f, 1.0f);
    if (v <= 0) return;
    float pad = padding * scale;
    UIRect inner{r.x + pad, r.y + pad, r.width - 2 * pad, r.height - 2 * pad};
    UIShape fill;
    // Taking the padding off the radius keeps the fill's corners concentric with the track's.
    fill.cornerRadius = std::max(0.0f, cornerRadius * scale - pad);
    fill.color = mul(foregroundColor);
    fill.bottomColor = mul(foregroundBottomColor);
    if (!vertical) {
        // Keep at least a round end's width so a nearly empty pill still reads as a pill.
        float minW = std::min(inner.width, std::min(fill.cornerRadius, inner.height * 0.5f) * 2);
        // The minimum grows in over the first eighth instead of popping up. With an inner size of
        // 100 by 20 and a radius of 10, minW is 20, so v = 0.05 gives max(8, 5) = 8.
        float w = std::max(minW * std::min(1.0f, v * 8), inner.width * v);
        fill.rect = {fromRight ? inner.xMax() - w : inner.x, inner.y, w, inner.height};
    } else {
        float minH = std::min(inner.height, std::min(fill.cornerRadius, inner.width * 0.5f) * 2);
        float h = std::max(minH * std::min(1.0f, v * 8), inner.height * v);
        fill.rect = {inner.x, inner.y, inner.width, h};
    }
    list.AddShape(fill);
}

} // namespace engine
