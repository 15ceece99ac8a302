#pragma once
// Repeatable noise for authoring terrain: the same piece seed always gives the same piece. It
// keeps away from the game's random generator, so building content never shifts a run's draws.
#include <cstdint>

namespace content {

class PieceNoise {
public:
    explicit PieceNoise(uint32_t seed) : seed(seed), state(seed * 2654435761u + 1u) {}

    // 0..1 from integer coordinates.
    float Hash(int x, int y) const;
    // Smooth value noise in 0..1, one feature per unit of input.
    float Smooth(float x, float y) const;
    // Two octaves of Smooth, in 0..1.
    float Fractal(float x, float y) const;
    // The next number of a sequence, 0..1.
    float Next();
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t seed;
    uint32_t state;
};

} // namespace content
