#pragma once
// A small seeded noise generator for synthesis. Separate from the game's random generator, so
// building sounds never shifts the seeded simulation.
#include <cstdint>

namespace content {

class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state(seed ? seed : 1u) {}

    uint32_t NextBits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float White() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    float Unit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

private:
    uint32_t state;
};

} // namespace content
