#pragma once
// A small seeded generator for tests, kept apart from the game's own generator.
#include <cstdint>

namespace testsupport {

class TestRandom {
  public:
    explicit TestRandom(uint64_t seed) : state(seed) {}
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // In [0, bound); 0 when bound is 0.
    uint64_t Below(uint64_t bound) { return bound == 0 ? 0 : Next() % bound; }

  private:
    uint64_t state;
};

} // namespace testsupport
