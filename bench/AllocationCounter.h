#pragma once
// Counts heap allocations made through the global operator new of this binary.
#include <atomic>
#include <cstddef>

namespace bench {

struct AllocationCounter {
    static std::atomic<long> count;
    static std::atomic<bool> enabled;
};

} // namespace bench
