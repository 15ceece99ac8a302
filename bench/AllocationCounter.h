#pragma once
// Counts heap allocations made through the global operator new of this binary and, on request,
// where they come from: each distinct call stack is kept with its count, in a fixed table so the
// hook itself never allocates.
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct AllocationSite {
    long count = 0;
    std::string where; // the first frames in the game's own code, innermost first
};

class AllocationCounter {
public:
    static std::atomic<long> count;
    static std::atomic<bool> enabled;
    // Begin() counts the calling thread's allocations only (a frame's); others' are tallied here.
    static std::atomic<long> otherThreads;

    // Forgets every recorded site.
    static void Reset();
    // Starts counting one stretch (a frame) from zero; with `withSites` its call stacks are
    // recorded too, pending until Keep() adds them to the sites, or the next Begin() drops them.
    static void Begin(bool withSites);
    static long End();
    static void Keep();
    // The kept sites, most frequent first; symbolizing allocates, so call it after End().
    static std::vector<AllocationSite> Sites(size_t maxSites);

    // Called by the replaced operator new.
    static void Record();
};

} // namespace bench
