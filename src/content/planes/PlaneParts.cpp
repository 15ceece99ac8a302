/*
 * Places the mesh builder's primitives in the plane's own space. Each drawing method sets colour
 * and transform on the shared builder, adds its geometry and resets the transform, so no placement
 * leaks into the next part; the colour stays set. The static outline functions touch no builder
 * and return points that Planform can lay flat.
 */
#include "content/planes/PlaneParts.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {
using engine::Color;
using engine::Matrix4;
using engine::Vector2;
using engine::Vector3;

Matrix4 Rotation(const engine::Quaternion& q) { return glm::mat4_cast(q); }

constexpr Color kTyre = Color::Hex(0x23252b);
constexpr Color kHub = Color::Hex(0xc9ccd2);
} // namespace

// Matrices apply right to left, so squash acts on the frustum's own z, which the quarter turn
// makes vertical. From zTail -2 to zNose 4, the height is 6 and the centre z is 1.
void PlaneParts::Tube(const Color& c, float tailRadius, float noseRadius, float zTail, float zNose, int segments,
                      float x, float y, float squash) {
    // The builder's frustums stand along y; laid down, their top points at the nose.
    Matrix4 m = glm::translate(Matrix4(1), Vector3(x, y, (zTail + zNose) * 0.5f)) *
                Rotation(engine::Quat::AngleAxis(90, engine::Vec::Right)) *
                glm::scale(Matrix4(1), Vector3(1, 1, squash));
    b.SetColor(c).SetTransform(m).AddFrustum(tailRadius, noseRadius, zNose - zTail, segments);
    b.ResetTransform();
}

void PlaneParts::Planform(const Color& c, const std::vector<Vector2>& outline, float thickness, const Vector3& at,
                          float rollDegrees) {
    // Laid flat, then rolled, then moved: the roll pivots on the outline's origin, which for a
    // Panel is its root.
    Matrix4 m = glm::translate(Matrix4(1), at) * Rotation(engine::Quat::AngleAxis(rollDegrees, engine::Vec::Forward)) *
                Rotation(engine::Quat::AngleAxis(90, engine::Vec::Right));
    b.SetColor(c).SetTransform(m).AddExtrusion(outline, thickness);
    b.ResetTransform();
}

void PlaneParts::Fin(const Color& c, const std::vector<Vector2>& outline, float thickness, const Vector3& at,
                     float leanDegrees) {
    Matrix4 m = glm::translate(Matrix4(1), at) * Rotation(engine::Quat::AngleAxis(leanDegrees, engine::Vec::Forward)) *
                Rotation(engine::Quat::AngleAxis(-90, engine::Vec::Up));
    b.SetColor(c).SetTransform(m).AddExtrusion(outline, thickness);
    b.ResetTransform();
}

void PlaneParts::Box(const Color& c, const Vector3& size, const Vector3& center, const Vector3& euler) {
    b.SetColor(c).SetTransform(center, euler).AddBox(size);
    b.ResetTransform();
}

void PlaneParts::Strut(const Color& c, const Vector3& from, const Vector3& to, float thickness) {
    Vector3 d = to - from;
    float length = engine::Vec::Magnitude(d);
    // Coincident ends leave no direction to turn the bar towards.
    if (length < 1e-4f) return;
    // The up vector must not be parallel to the bar, so within about 8 degrees of vertical forward
    // replaces it.
    Matrix4 m = glm::translate(Matrix4(1), (from + to) * 0.5f) *
                Rotation(engine::Quat::LookRotation(d, std::abs(d.y) > 0.99f * length ? engine::Vec::Forward
                                                                                       : engine::Vec::Up)) *
                glm::scale(Matrix4(1), Vector3(thickness, thickness, length));
    b.SetColor(c).SetTransform(m).AddBox(Vector3(1));
    b.ResetTransform();
}

void PlaneParts::Wheel(const Vector3& at, float radius, float width) {
    b.SetColor(kTyre).SetTransform(at, {0, 0, 90}).AddCylinder(radius, width, 10);
    // The hub reuses the tyre's transform, so the reset waits for both. On a tyre 0.2 wide it is
    // 0.23 wide, showing 0.015 on each side.
    b.SetColor(kHub).AddCylinder(radius * 0.45f, width * 1.15f, 6);
    b.ResetTransform();
}

void PlaneParts::Ball(const Color& c, const Vector3& center, const Vector3& scale, int detail) {
    b.SetColor(c).SetTransform(center, Vector3(0), scale).AddSphere(1, detail);
    b.ResetTransform();
}

std::vector<Vector2> PlaneParts::StraightWing(float span, float chord, float tipCut) {
    float h = span * 0.5f, f = chord * 0.5f;
    // The rear corners are cut only half as deep along the chord: chord 2 and tipCut 0.4 put the
    // tip edge from z 0.6 to -0.8.
    return {{-h, f - tipCut}, {-h + tipCut, f}, {h - tipCut, f}, {h, f - tipCut},
            {h, -f + tipCut * 0.5f}, {h - tipCut, -f}, {-h + tipCut, -f}, {-h, -f + tipCut * 0.5f}};
}

std::vector<Vector2> PlaneParts::Panel(float length, float rootChord, float tipChord, float sweep) {
    // Leading edge at the root is z = rootChord / 2; the tip's leading edge moves back by `sweep`.
    float r = rootChord * 0.5f;
    // Length 4, chords 2 and 1 and sweep 1.5 put the tip from z -0.5 back to -1.5.
    return {{0, r}, {length, r - sweep}, {length, r - sweep - tipChord}, {0, -r}};
}

} // namespace content
