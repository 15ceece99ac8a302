/*
 * Generates numbers from one shared 64-bit state that Next advances. The seed is stored apart, so
 * Seed still reports it after draws or SetState; saving State and restoring it resumes the same
 * sequence.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t seedValue = 1;
uint64_t state = 0x853c49e6748fea9bULL;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
} // namespace

void Random::InitState(uint64_t seed) {
    seedValue = seed;
    state = 0;
    Next();
    state += seed;
    Next();
}

uint64_t Random::Seed() { return seedValue; }
uint64_t Random::State() { return state; }
void Random::SetState(uint64_t s) { state = s; }

// PCG32: small, fast and fully specified, unlike the standard distributions.
uint32_t Random::Next() {
    uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot; the & 31 turns the left shift into 0 when rot is 0, where a shift by
    // 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not move.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

// The top 24 bits fit a float exactly; the largest value, 16777215, divides to exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

} // namespace engine
