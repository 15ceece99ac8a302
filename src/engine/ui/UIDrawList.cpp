#include "engine/ui/UIDrawList.h"

#include <algorithm>

namespace engine {

void UIDrawList::AddShape(const UIShape& s) {
    if (s.rect.width <= 0 || s.rect.height <= 0 || (s.color.a <= 0 && s.bottomColor.a <= 0) ||
        s.fillAmount <= 0)
        return;
    float hw = s.rect.width * 0.5f, hh = s.rect.height * 0.5f;
    Vector2 c = s.rect.center();
    float radius = std::clamp(s.cornerRadius, 0.0f, std::min(hw, hh));
    // Plain rectangles (backdrops, full-screen fades) skip the distance maths: on a software
    // rasteriser a screenful of it is a large part of a frame.
    bool plain = !s.ring && radius <= 0 && s.softness <= 0 && s.fillAmount >= 1;
    UIShapeMode mode = plain ? UIShapeMode::Plain : s.ring ? UIShapeMode::Ring : UIShapeMode::RoundedRect;
    // Grow the quad by the blur so the soft edge has room.
    float pad = plain ? 0.0f : s.softness + 1.0f;
    Vector4 shape(static_cast<float>(mode), hw, hh, radius);
    Vector4 extra(s.ringThickness, std::min(s.fillAmount, 1.0f), static_cast<float>(s.fillMethod),
                  s.softness);
    const Vector2 corners[4] = {
        {-hw - pad, -hh - pad}, {hw + pad, -hh - pad}, {hw + pad, hh + pad}, {-hw - pad, hh + pad}};
    for (int i = 0; i < 4; ++i) {
        const Vector2& o = corners[i];
        const Color& col = o.y > 0 ? s.color : s.bottomColor;
        vertices.push_back({c + o, o, col, shape, extra});
    }
}

void UIDrawList::AddGlyph(const UIRect& r, float u0, float v0, float u1, float v1, const Color& color,
                          float threshold) {
    Vector4 shape(static_cast<float>(UIShapeMode::Glyph), 0, 0, 0);
    Vector4 extra(threshold, 0, 0, 0);
    // Atlas rows run top down; UI space runs bottom up.
    vertices.push_back({{r.x, r.y}, {u0, v1}, color, shape, extra});
    vertices.push_back({{r.xMax(), r.y}, {u1, v1}, color, shape, extra});
    vertices.push_back({{r.xMax(), r.yMax()}, {u1, v0}, color, shape, extra});
    vertices.push_back({{r.x, r.yMax()}, {u0, v0}, color, shape, extra});
}

} // namespace engine
