#pragma once
// Drawing helpers for plane models on top of the mesh builder, in the plane's own space (+z is
// the nose, +x the right wing, +y up): tubes along the body, wing planforms, fins, struts and
// wheels, each in one colour.
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace content {

class PlaneParts {
public:
    explicit PlaneParts(engine::MeshBuilder& builder) : b(builder) {}

    // A tapered tube from zTail to zNose around (x, y); `squash` flattens it vertically.
    void Tube(const engine::Color& c, float tailRadius, float noseRadius, float zTail, float zNose, int segments,
              float x = 0, float y = 0, float squash = 1);
    // A flat shape seen from above: outline points are (x across, z along), `thickness` tall,
    // tilted by `rollDegrees` about the body axis at its root.
    void Planform(const engine::Color& c, const std::vector<engine::Vector2>& outline, float thickness,
                  const engine::Vector3& at = engine::Vector3(0), float rollDegrees = 0);
    // A flat shape seen from the side: outline points are (z along, y up).
    void Fin(const engine::Color& c, const std::vector<engine::Vector2>& outline, float thickness,
             const engine::Vector3& at = engine::Vector3(0), float leanDegrees = 0);
    void Box(const engine::Color& c, const engine::Vector3& size, const engine::Vector3& center,
             const engine::Vector3& euler = engine::Vector3(0));
    // A thin square bar between two points.
    void Strut(const engine::Color& c, const engine::Vector3& from, const engine::Vector3& to, float thickness);
    // A wheel turning about x, with its hub.
    void Wheel(const engine::Vector3& at, float radius, float width);
    void Ball(const engine::Color& c, const engine::Vector3& center, const engine::Vector3& scale, int detail = 1);

    // A straight wing with cut tips, `span` from tip to tip.
    static std::vector<engine::Vector2> StraightWing(float span, float chord, float tipCut);
    // A wing panel from the root at x = 0 out to x = length: (x, z) outline.
    static std::vector<engine::Vector2> Panel(float length, float rootChord, float tipChord, float sweep);

private:
    engine::MeshBuilder& b;
};

} // namespace content
