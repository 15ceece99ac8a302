/*
 * Derives repeatable numbers from a seed by scrambling bits. Hash, Smooth and Fractal depend only
 * on seed and coordinates, while Next advances a state, so its results depend on call order.
 */
#include "content/terrain/PieceNoise.h"

#include <cmath>

namespace content {

namespace {
uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}
float Fade(float t) { return t * t * (3 - 2 * t); }
} // namespace

float PieceNoise::Hash(int x, int y) const {
    uint32_t h = Mix(static_cast<uint32_t>(x) * 0x9e3779b1u ^ Mix(static_cast<uint32_t>(y) + seed * 0x85ebca6bu));
    // 24 bits fit a float exactly, so both 0 and 1 can come out.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float PieceNoise::Smooth(float x, float y) const {
    // Floor, not a cast, keeps negative input continuous: -0.25 falls in cell -1 at 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Fade(x - fx), ty = Fade(y - fy);
    const float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float PieceNoise::Fractal(float x, float y) const {
    // The weights add up to 1, which keeps the sum within 0..1.
    return Smooth(x, y) * 0.65f + Smooth(x * 2.3f + 17.1f, y * 2.3f - 5.7f) * 0.35f;
}

float PieceNoise::Next() {
    state = Mix(state + 0x6d2b79f5u);
    return static_cast<float>(state & 0xffffffu) / static_cast<float>(0xffffff);
}

} // namespace content
