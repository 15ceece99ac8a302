#include "engine/ui/UIDrawList.h"

#include <algorithm>

namespace engine {

void UIDrawList::AddShape(const UIShape& s) {
    if (s.rect.width <= 0 || s.rect.height <= 0 || s.fillAmount <= 0) return;
    float hw = s.rect.width * 0.5f, hh = s.rect.height * 0.5f;
    float radius = std::clamp(s.cornerRadius, 0.0f, std::min(hw, hh));
    float bw = s.borderWidth;
    if (bw > 0) {
        // A whole rounded shape whose inner corners are its outer ones less the border: the inner
        // edge is then the outer one's distance less the border width, so one quad draws both
        // and the border's pixels under the fill are not blended twice.
        if (!s.ring && s.softness <= 0 && s.fillAmount >= 1 && radius >= bw && bw < std::min(hw, hh) &&
            (s.color.a > 0 || s.bottomColor.a > 0 || s.borderColor.a > 0)) {
            // The fill's gradient runs over the inner quad: carried on to the outer corners, it
            // is the same line, so every pixel gets the colour it had.
            float pad = 1.0f, innerSpan = 2 * (hh - bw + pad);
            float t = (2 * hh - bw + 2 * pad) / innerSpan, b = (-bw) / innerSpan;
            auto at = [&](float k) {
                const Color &top = s.color, &bottom = s.bottomColor;
                return Color(bottom.r + (top.r - bottom.r) * k, bottom.g + (top.g - bottom.g) * k,
                             bottom.b + (top.b - bottom.b) * k, bottom.a + (top.a - bottom.a) * k);
            };
            AddQuad(s, UIShapeMode::Bordered, s.color == s.bottomColor ? s.color : at(t),
                    s.color == s.bottomColor ? s.bottomColor : at(b), s.borderColor);
            return;
        }
        UIShape border = s;
        border.borderWidth = 0;
        border.color = border.bottomColor = s.borderColor;
        AddShape(border);
        UIShape inner = s;
        inner.borderWidth = 0;
        inner.rect = {s.rect.x + bw, s.rect.y + bw, s.rect.width - 2 * bw, s.rect.height - 2 * bw};
        inner.cornerRadius = std::max(0.0f, s.cornerRadius - bw);
        inner.ringThickness = std::max(0.0f, s.ringThickness - 2 * bw);
        AddShape(inner);
        return;
    }
    if (s.color.a <= 0 && s.bottomColor.a <= 0) return;
    // Plain rectangles (backdrops, full-screen fades) skip the distance maths: on a software
    // rasteriser a screenful of it is a large part of a frame.
    bool plain = !s.ring && radius <= 0 && s.softness <= 0 && s.fillAmount >= 1;
    AddQuad(s,
            plain    ? UIShapeMode::Plain
            : s.ring ? UIShapeMode::Ring
                     : UIShapeMode::RoundedRect,
            s.color, s.bottomColor, Color(0, 0, 0, 0));
}

void UIDrawList::AddQuad(const UIShape& s, UIShapeMode mode, const Color& top, const Color& bottom,
                         const Color& border) {
    float hw = s.rect.width * 0.5f, hh = s.rect.height * 0.5f;
    Vector2 c = s.rect.center();
    float radius = std::clamp(s.cornerRadius, 0.0f, std::min(hw, hh));
    // Grow the quad by the blur so the soft edge has room.
    float pad = mode == UIShapeMode::Plain ? 0.0f : s.softness + 1.0f;
    Vector4 shape(static_cast<float>(mode), hw, hh, radius);
    Vector4 extra(mode == UIShapeMode::Bordered ? s.borderWidth : s.ringThickness,
                  std::min(s.fillAmount, 1.0f), static_cast<float>(s.fillMethod), s.softness);
    Vector2 lo(-hw - pad, -hh - pad), hi(hw + pad, hh + pad);
    // Offsets from the centre of the part an opaque shape drawn next covers.
    Vector2 h0(std::max(s.covered.x - c.x, lo.x), std::max(s.covered.y - c.y, lo.y));
    Vector2 h1(std::min(s.covered.xMax() - c.x, hi.x), std::min(s.covered.yMax() - c.y, hi.y));
    // Four parts instead of one pay only when they leave out a good share of the pixels.
    float left = std::max(0.0f, h1.x - h0.x) * std::max(0.0f, h1.y - h0.y);
    if (s.covered.width <= 0 || s.covered.height <= 0 || left * 3 < (hi.x - lo.x) * (hi.y - lo.y)) {
        AddPart(c, lo, hi, lo.y, hi.y, top, bottom, shape, extra, border);
        return;
    }
    // The quad less the covered part: below it, above it, then its left and right.
    const Vector2 parts[4][2] = {
        {lo, {hi.x, h0.y}}, {{lo.x, h1.y}, hi}, {{lo.x, h0.y}, {h0.x, h1.y}}, {{h1.x, h0.y}, {hi.x, h1.y}}};
    for (const auto& part : parts)
        if (part[0].x < part[1].x && part[0].y < part[1].y)
            AddPart(c, part[0], part[1], lo.y, hi.y, top, bottom, shape, extra, border);
}

// One rectangle of a shape's quad, from `from` to `to` (offsets from its centre); the gradient
// runs from `low` to `high`, the whole quad's span, so the parts meet with the colours it had.
void UIDrawList::AddPart(const Vector2& c, const Vector2& from, const Vector2& to, float low, float high,
                         const Color& top, const Color& bottom, const Vector4& shape, const Vector4& extra,
                         const Color& border) {
    auto at = [&](float y) {
        if (top == bottom || y >= high) return top;
        if (y <= low) return bottom;
        float k = (y - low) / (high - low);
        return Color(bottom.r + (top.r - bottom.r) * k, bottom.g + (top.g - bottom.g) * k,
                     bottom.b + (top.b - bottom.b) * k, bottom.a + (top.a - bottom.a) * k);
    };
    const Vector2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
    for (const Vector2& o : corners)
        vertices.push_back({c + o, o, at(o.y), shape, extra, border});
}

UIRect UIDrawList::OpaqueInside(const UIShape& s, float edge) {
    bool opaque = s.color.a >= 1 && s.bottomColor.a >= 1 && !s.ring && s.fillAmount >= 1;
    float hw = s.rect.width * 0.5f - s.borderWidth, hh = s.rect.height * 0.5f - s.borderWidth;
    if (!opaque || hw <= 0 || hh <= 0) return {};
    float r = std::clamp(s.cornerRadius - s.borderWidth, 0.0f, std::min(hw, hh));
    // The largest box inside the rounded fill whose corners sit on its corners' diagonals, pulled
    // in by the blur of the edge: every pixel in it has the fill at full alpha.
    float in = r * (1 - 0.70710678f) + edge + s.softness;
    float x = hw - in, y = hh - in;
    if (x <= 0 || y <= 0) return {};
    Vector2 c = s.rect.center();
    return {c.x - x, c.y - y, 2 * x, 2 * y};
}

void UIDrawList::AddGlyph(const UIRect& r, float u0, float v0, float u1, float v1, const Color& color,
                          float threshold) {
    Vector4 shape(static_cast<float>(UIShapeMode::Glyph), 0, 0, 0);
    Vector4 extra(threshold, 0, 0, 0);
    const Color none(0, 0, 0, 0);
    // Atlas rows run top down; UI space runs bottom up.
    vertices.push_back({{r.x, r.y}, {u0, v1}, color, shape, extra, none});
    vertices.push_back({{r.xMax(), r.y}, {u1, v1}, color, shape, extra, none});
    vertices.push_back({{r.xMax(), r.yMax()}, {u1, v0}, color, shape, extra, none});
    vertices.push_back({{r.x, r.yMax()}, {u0, v0}, color, shape, extra, none});
}

} // namespace engine
