#include "engine/render/EffectBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// The fragment shader's floor for softness, and what counts as nothing on an 8-bit channel.
constexpr float kMinSoftness = 0.02f;
constexpr float kInvisible = 0.5f / 255.0f;

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float SmoothStep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
} // namespace

void EffectBatch::Clear() {
    vertices.clear();
    indices.clear();
}

float EffectBatch::DiscAlpha(float radius, float softness) {
    float soft = std::max(softness, kMinSoftness);
    return 1.0f - SmoothStep(1.0f - soft, 1.0f, radius);
}

float EffectBatch::DiscReach(float softness) {
    // Halve the step from the rim inward while what lies beyond still rounds to nothing.
    float reach = 1.0f;
    for (float step = 0.5f; step > 1e-3f; step *= 0.5f)
        if (DiscAlpha(reach - step, softness) < kInvisible) reach -= step;
    return reach;
}

void EffectBatch::Push(const Vector3& p, float u, float v, float softness, const uint8_t rgba[4]) {
    // The fade runs from 1 - soft to the rim: t = r / soft + (1 - 1 / soft).
    const float soft = std::max(softness, kMinSoftness);
    Vertex out;
    out.position[0] = p.x, out.position[1] = p.y, out.position[2] = p.z;
    out.shape[0] = u, out.shape[1] = v, out.shape[2] = 1.0f / soft, out.shape[3] = 1.0f - 1.0f / soft;
    std::memcpy(out.color, rgba, 4);
    vertices.push_back(out);
}

void EffectBatch::AddDisc(const Vector3& center, const Vector3& axisA, const Vector3& axisB, const Color& color,
                          float softness) {
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // An octagon whose sides touch the circle of the disc's reach: its corners lie farther out.
    const float corner = DiscReach(softness) / std::cos(Mathf::PI / kDiscCorners);
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < kDiscCorners; ++i) {
        float angle = Mathf::PI * (2 * i + 1) / kDiscCorners;
        float u = std::cos(angle) * corner, v = std::sin(angle) * corner;
        Push(center + axisA * u + axisB * v, u, v, softness, rgba);
    }
    for (uint32_t i = 1; i + 1 < kDiscCorners; ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

void EffectBatch::AddRibbon(const Vector3 corners[4], const Color& color, float softness) {
    static const float v[4] = {-1, -1, 1, 1};
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i)
        Push(corners[i], 0, v[i], softness, rgba);
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace engine
