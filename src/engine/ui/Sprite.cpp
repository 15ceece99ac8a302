#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

namespace {
Color Mul(const Color& c, const Color& tint, float alpha) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}
} // namespace

void Sprite::Draw(UIDrawList& list) const {
    const UIRect& r = ScreenRect();
    float alphaNow = EffectiveAlpha();
    Color tint = EffectiveTint();
    float scale = EffectiveScale();
    UIShape s;
    s.rect = r;
    s.cornerRadius = shape == SpriteShape::Rect          ? 0
                     : shape == SpriteShape::RoundedRect ? cornerRadius * scale
                                                         : 1e6f;
    s.ring = shape == SpriteShape::Ring;
    s.ringThickness = ringThickness * scale;
    s.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    s.fillMethod = fillMethod;
    s.softness = softness * scale;
    s.borderWidth = borderWidth * scale;
    s.borderColor = Mul(borderColor, tint, alphaNow);
    s.color = Mul(color, tint, alphaNow);
    s.bottomColor = Mul(gradient ? bottomColor : color, tint, alphaNow);
    if (shadow && !s.ring) {
        UIShape sh = s;
        float blur = 10 * scale;
        sh.rect = {r.x, r.y - 5 * scale, r.width, r.height};
        sh.color = sh.bottomColor = Color(0.05f, 0.04f, 0.08f, 0.32f * color.a * tint.a * alphaNow);
        sh.softness = blur;
        sh.borderWidth = 0;
        // Under an opaque shape the shadow never shows: those pixels are not shaded. The edge's
        // blur is at most a pixel, 4 UI units on a screen 192 pixels high.
        sh.covered = UIDrawList::OpaqueInside(s, 4);
        list.AddShape(sh);
    }
    list.AddShape(s);
}

} // namespace engine
