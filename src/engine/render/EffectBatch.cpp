#include "engine/render/EffectBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {
// The floor for softness: a sharper rim than this is more than a short polynomial can follow
// (at 0.6 it stays within 7 steps of 255 at full alpha). And what counts as nothing on an 8-bit
// channel.
constexpr float kMinSoftness = 0.6f;
constexpr float kInvisible = Color::kHalfStep;
constexpr int kFitSamples = 192; // even steps of r squared, out to the octagon's corners
constexpr int kFitRounds = 60;
constexpr int kCachedCurves = 8;

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float SmoothStep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

double Curve(const double c[4], double q) {
    return 1 + q * (c[0] + q * (c[1] + q * (c[2] + q * c[3])));
}

// Gaussian elimination with partial pivoting on [A | b]; false when A is singular.
bool Solve(double m[4][5], double x[4]) {
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        if (std::fabs(m[pivot][col]) < 1e-300) return false;
        std::swap(m[col], m[pivot]);
        for (int r = col + 1; r < 4; ++r) {
            double k = m[r][col] / m[col][col];
            for (int j = col; j < 5; ++j)
                m[r][j] -= k * m[col][j];
        }
    }
    for (int r = 3; r >= 0; --r) {
        double s = m[r][4];
        for (int j = r + 1; j < 4; ++j)
            s -= m[r][j] * x[j];
        x[r] = s / m[r][r];
    }
    return true;
}

// Least squares, re-weighted round after round toward the worst errors, keeping the round whose
// worst error is smallest. Past the rim the curve may dip below zero freely: the blend clamps it.
void FitCurve(float softness, float out[4]) {
    const double corner = EffectBatch::DiscReach(softness) / std::cos(Mathf::PI / EffectBatch::kDiscCorners);
    double q[kFitSamples], target[kFitSamples], weight[kFitSamples];
    bool free[kFitSamples];
    for (int i = 0; i < kFitSamples; ++i) {
        q[i] = corner * corner * i / (kFitSamples - 1);
        target[i] = EffectBatch::SmoothFade(static_cast<float>(std::sqrt(q[i])), softness);
        weight[i] = 1, free[i] = false;
    }
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kFitRounds; ++round) {
        double m[4][5] = {};
        for (int i = 0; i < kFitSamples; ++i) {
            if (free[i]) continue;
            double w2 = weight[i] * weight[i], p[4] = {q[i], q[i] * q[i], q[i] * q[i] * q[i], q[i] * q[i] * q[i] * q[i]};
            for (int j = 0; j < 4; ++j) {
                for (int k = 0; k < 4; ++k)
                    m[j][k] += w2 * p[j] * p[k];
                m[j][4] += w2 * p[j] * (target[i] - 1);
            }
        }
        double c[4];
        if (!Solve(m, c)) break;
        double worst = 0, err[kFitSamples];
        for (int i = 0; i < kFitSamples; ++i) {
            double v = Curve(c, q[i]);
            err[i] = std::fabs(std::max(v, 0.0) - target[i]);
            worst = std::max(worst, err[i]);
            free[i] = target[i] <= kInvisible && v < kInvisible;
        }
        if (worst < best) {
            best = worst;
            for (int j = 0; j < 4; ++j)
                out[j] = static_cast<float>(c[j]);
        }
        if (worst <= 0) break;
        double sum = 0;
        for (int i = 0; i < kFitSamples; ++i)
            sum += weight[i] *= 1 + err[i] / worst;
        for (int i = 0; i < kFitSamples; ++i)
            weight[i] *= kFitSamples / sum;
    }
}

struct CachedCurve {
    float softness = -1;
    float c[4] = {};
};
CachedCurve curves[kCachedCurves];
int nextCurve = 0;
} // namespace

void EffectBatch::Clear() {
    vertices.clear();
    indices.clear();
}

float EffectBatch::SmoothFade(float radius, float softness) {
    float soft = std::max(softness, kMinSoftness);
    return 1.0f - SmoothStep(1.0f - soft, 1.0f, radius);
}

const float* EffectBatch::FadeCurve(float softness) {
    softness = std::max(softness, kMinSoftness);
    for (const CachedCurve& c : curves)
        if (c.softness == softness) return c.c;
    // The few softnesses in use are fitted once each; a ninth takes the oldest slot.
    CachedCurve& slot = curves[nextCurve];
    nextCurve = (nextCurve + 1) % kCachedCurves;
    slot.softness = softness;
    FitCurve(softness, slot.c);
    return slot.c;
}

float EffectBatch::DiscAlpha(float radius, float softness) {
    const float* c = FadeCurve(softness);
    double k[4] = {c[0], c[1], c[2], c[3]};
    return static_cast<float>(std::max(Curve(k, static_cast<double>(radius) * radius), 0.0));
}

float EffectBatch::DiscReach(float softness, float strength) {
    // Halve the step from the rim inward while what lies beyond still rounds to nothing.
    const float invisible = kInvisible / std::clamp(strength, kInvisible, 1.0f);
    float reach = 1.0f;
    for (float step = 0.5f; step > 1e-3f; step *= 0.5f)
        if (SmoothFade(reach - step, softness) < invisible) reach -= step;
    return reach;
}

void EffectBatch::Push(const Vector3& p, float u, float v, const float fade[4], const uint8_t rgba[4]) {
    Vertex out;
    out.position[0] = p.x, out.position[1] = p.y, out.position[2] = p.z;
    out.shape[0] = u, out.shape[1] = v;
    std::memcpy(out.fade, fade, sizeof out.fade);
    std::memcpy(out.color, rgba, 4);
    vertices.push_back(out);
}

void EffectBatch::AddDisc(const Vector3& center, const Vector3& axisA, const Vector3& axisB, const Color& color,
                          float softness) {
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const float* fade = FadeCurve(softness);
    // An octagon whose sides touch the circle of the disc's reach: its corners lie farther out.
    // What a disc adds is at most its alpha (blended, over any colour; additive, times a colour
    // channel of at most 1).
    const float corner = DiscReach(softness, color.a) / std::cos(Mathf::PI / kDiscCorners);
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < kDiscCorners; ++i) {
        float angle = Mathf::PI * (2 * i + 1) / kDiscCorners;
        float u = std::cos(angle) * corner, v = std::sin(angle) * corner;
        Push(center + axisA * u + axisB * v, u, v, fade, rgba);
    }
    for (uint32_t i = 1; i + 1 < kDiscCorners; ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

void EffectBatch::AddRibbon(const Vector3 corners[4], const Color& color, float softness) {
    static const float v[4] = {-1, -1, 1, 1};
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const float* fade = FadeCurve(softness);
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i)
        Push(corners[i], 0, v[i], fade, rgba);
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace engine
