#pragma once
// The one seeded random generator. Integer ranges exclude the maximum, float ranges include it,
// which is what the game's rules are written against. Portable: same seed, same numbers everywhere.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static uint64_t State();
    static void SetState(uint64_t state);

private:
    static uint32_t Next();
};

} // namespace engine
