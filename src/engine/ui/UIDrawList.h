#pragma once
// The UI as quads, in draw order: shapes are signed-distance rectangles, rounded rectangles,
// circles and rings evaluated in the shader (a rounded shape and its border share one quad); text
// is quads into the glyph atlas. Built on the CPU with no GL, so the renderer only uploads it.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/UIRect.h"

namespace engine {

enum class UIShapeMode { Glyph = 0, RoundedRect = 1, Ring = 2, Plain = 3, Bordered = 4 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2, HorizontalFromRight = 3 };

struct UIVertex {
    Vector2 position; // UI units
    Vector2 local;    // glyphs: atlas coordinates; shapes: offset from the shape's centre, UI units
    Color color;
    Vector4 shape; // mode, half width, half height, corner radius
    // glyphs: edge threshold; shapes: ring thickness (bordered: border width), fill amount, fill
    // method, softness
    Vector4 extra;
    Color border; // bordered shapes: the border's colour; clear for the rest
};

struct UIShape {
    UIRect rect;
    Color color{1, 1, 1, 1};
    Color bottomColor{1, 1, 1, 1}; // vertical gradient; equal to color for none
    float cornerRadius = 0;        // clamped to half the short side (that makes a circle or pill)
    bool ring = false;
    float ringThickness = 4;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float softness = 0;    // extra blur of the edge in UI units (soft shadows)
    float borderWidth = 0; // a border of this width inside the rect, in borderColor
    Color borderColor{0, 0, 0, 0};
    // Covered by an opaque shape drawn next (a drop shadow's caster): these pixels are left out.
    UIRect covered;
};

class UIDrawList {
  public:
    void Clear() { vertices.clear(); }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }
    const std::vector<UIVertex>& Vertices() const { return vertices; }

    void AddShape(const UIShape& shape);
    // Where a whole shape drawn over others hides them: the rect inside it that it fills with
    // full alpha (none when it is not opaque). `edge` is how far its edge may blur, in UI units.
    static UIRect OpaqueInside(const UIShape& shape, float edge);
    // One glyph quad: rect in UI units, atlas coordinates, and the distance threshold (lower
    // values thicken, for outlines and bold).
    void AddGlyph(const UIRect& rect, float u0, float v0, float u1, float v1, const Color& color,
                  float threshold);

  private:
    void AddQuad(const UIShape& shape, UIShapeMode mode, const Color& top, const Color& bottom,
                 const Color& border);
    void AddPart(const Vector2& centre, const Vector2& from, const Vector2& to, float low, float high,
                 const Color& top, const Color& bottom, const Vector4& shape, const Vector4& extra,
                 const Color& border);
    std::vector<UIVertex> vertices;
};

} // namespace engine
