/*
 * Replaces the global operator new and delete, so that while counting is on each such allocation
 * passes through Record() before malloc serves it. Begin() opens a stretch, End() closes it and
 * returns the total, and Keep() moves the stretch's call stacks from pending to kept, so it has to
 * run before the next Begin(). Sites() later turns the kept stacks into names, merged and sorted.
 * The table has no lock: with sites on, Record() lets only a thread that has called Begin() reach
 * it.
 */
#include "AllocationCounter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bench {

std::atomic<long> AllocationCounter::count{0};
std::atomic<bool> AllocationCounter::enabled{false};
std::atomic<long> AllocationCounter::otherThreads{0};

namespace {
constexpr int kDepth = 24;
constexpr size_t kTableSize = 4096; // distinct stacks; more are counted but not told apart
constexpr int kFramesShown = 4;

struct Stack {
    // 0 marks a free slot, which is why KeyOf() never returns 0.
    uint64_t key = 0;
    long count = 0;   // kept
    long pending = 0; // this stretch
    int depth = 0;
    std::array<void*, kDepth> frames{};
};

std::array<Stack, kTableSize> table;
// Slot numbers up to 4095 fit in uint16_t; a table of more than 65536 slots would need a wider
// type.
std::array<uint16_t, kTableSize> touched; // slots with pending counts, so a stretch costs what it used
size_t touchedCount = 0;
std::atomic<bool> recordSites{false};
long overflow = 0, pendingOverflow = 0;

void Touch(size_t slot) {
    // Only the step from 0 to 1 lists the slot, so it appears at most once per stretch and
    // `touched` can't outgrow the table.
    if (table[slot].pending++ == 0) touched[touchedCount++] = static_cast<uint16_t>(slot);
}

void DropPending() {
    for (size_t i = 0; i < touchedCount; ++i)
        table[touched[i]].pending = 0;
    touchedCount = 0;
    pendingOverflow = 0;
}
// Stops Record() from recording a stack within itself, should backtrace() allocate.
thread_local bool inHook = false;
// Set by Begin(): only the thread that began a stretch counts toward it. Code that turns
// `enabled` on by hand counts every thread, as before.
std::atomic<bool> ownerSet{false};
thread_local bool isOwner = false;

uint64_t KeyOf(void* const* frames, int depth) {
    uint64_t h = 1469598103934665603ULL;
    for (int i = 0; i < depth; ++i)
        h = (h ^ reinterpret_cast<uintptr_t>(frames[i])) * 1099511628211ULL;
    return h ? h : 1;
}

std::string Demangled(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname) return "";
    int status = 0;
    char* name = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    // The demangler returns a malloc'ed buffer or null. A name it rejects, such as the C symbol
    // main, is kept as it stands, and the text is copied before the buffer is freed.
    std::string out = status == 0 && name ? name : info.dli_sname;
    std::free(name);
    return out;
}

// The game's own frames say where an allocation comes from; the library frames say how.
bool IsOwnCode(const std::string& name) {
    // rfind at position 0 tests the start alone, so std::vector<game::X>::push_back counts as
    // library code although it names a game type.
    for (const char* prefix : {"engine::", "game::", "content::", "app::"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string Shorten(std::string name) {
    // Drop parameter lists: the function's name is what points at the line to change.
    int depth = 0;
    std::string out;
    for (char c : name) {
        // Depth copes with nested parentheses: "game::A::B(std::function<void (int)>) const"
        // becomes "game::A::B const".
        if (c == '(') ++depth;
        if (depth == 0) out += c;
        if (c == ')' && depth > 0) --depth;
    }
    return out;
}
} // namespace

void AllocationCounter::Reset() {
    enabled = false;
    table.fill(Stack{});
    touchedCount = 0;
    overflow = pendingOverflow = 0;
}

void AllocationCounter::Begin(bool withSites) {
    // Off until the last step, so what this thread allocates in between, such as for loading the
    // unwinder, isn't counted.
    enabled = false;
    static bool unwinderLoaded = false;
    if (withSites && !unwinderLoaded) {
        void* warm[2];
        backtrace(warm, 2); // loads the unwinder now, not inside the hook
        unwinderLoaded = true;
    }
    DropPending();
    count = 0;
    otherThreads = 0;
    isOwner = true;
    ownerSet = true;
    recordSites = withSites;
    enabled = true;
}

void AllocationCounter::Keep() {
    for (size_t i = 0; i < touchedCount; ++i) {
        Stack& s = table[touched[i]];
        // A stack kept 5 times before and seen 3 times in this stretch now stands at 8.
        s.count += s.pending;
        s.pending = 0;
    }
    touchedCount = 0;
    overflow += pendingOverflow;
    pendingOverflow = 0;
}

long AllocationCounter::End() {
    enabled = false;
    recordSites = false;
    ownerSet = false;
    return count.load();
}

void AllocationCounter::Record() {
    if (ownerSet.load(std::memory_order_relaxed) && !isOwner) {
        otherThreads.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    // Counted ahead of the site checks, so the total includes allocations whose stack isn't
    // recorded.
    count.fetch_add(1, std::memory_order_relaxed);
    if (!recordSites.load(std::memory_order_relaxed) || inHook) return;
    inHook = true;
    std::array<void*, kDepth> frames{};
    int depth = backtrace(frames.data(), kDepth);
    uint64_t key = KeyOf(frames.data(), depth);
    size_t slot = key % kTableSize;
    // Linear probing that wraps from slot 4095 to 0. Slots are freed only by Reset(), so reaching
    // a free one shows that the stack is new. An equal key is taken as the same stack; the frames
    // aren't compared.
    for (size_t probe = 0; probe < kTableSize; ++probe, slot = (slot + 1) % kTableSize) {
        Stack& s = table[slot];
        if (s.key == 0) {
            s.key = key;
            s.depth = depth;
            s.frames = frames;
        }
        if (s.key == key) {
            Touch(slot);
            inHook = false;
            return;
        }
    }
    ++pendingOverflow;
    inHook = false;
}

std::vector<AllocationSite> AllocationCounter::Sites(size_t maxSites) {
    // Stacks that differ only below the game's frames (or in return addresses inside one
    // function) read the same once named; merge them by their text.
    std::vector<AllocationSite> sites;
    for (const Stack& s : table) {
        // A stack seen only in dropped stretches still holds a slot, with a count of 0.
        if (!s.key || !s.count) continue;
        std::string where;
        int shown = 0;
        for (int i = 0; i < s.depth && shown < kFramesShown; ++i) {
            std::string name = Shorten(Demangled(s.frames[static_cast<size_t>(i)]));
            if (!IsOwnCode(name)) continue;
            if (!where.empty()) where += " < ";
            where += name;
            ++shown;
        }
        if (where.empty()) where = "(outside the game's code: " + Shorten(Demangled(s.frames[2])) + ")";
        auto it = std::find_if(sites.begin(), sites.end(),
                               [&](const AllocationSite& a) { return a.where == where; });
        if (it != sites.end())
            it->count += s.count;
        else
            sites.push_back({s.count, where});
    }
    // Added before the sort, so it takes its place by count and can be cut off like the others.
    if (overflow) sites.push_back({overflow, "(stacks past the table's size)"});
    std::sort(sites.begin(), sites.end(),
              [](const AllocationSite& a, const AllocationSite& b) { return a.count > b.count; });
    if (sites.size() > maxSites) sites.resize(maxSites);
    return sites;
}

} // namespace bench

void* operator new(std::size_t size) {
    if (bench::AllocationCounter::enabled.load(std::memory_order_relaxed)) bench::AllocationCounter::Record();
    // malloc(0) may return null, which would read as a failure here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding counts an array once, inside the single-object form.
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (bench::AllocationCounter::enabled.load(std::memory_order_relaxed)) bench::AllocationCounter::Record();
    size_t a = static_cast<size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at 64 become (20 +
    // 63) / 64 * 64 = 64.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept {
    // free() also takes memory from aligned_alloc, so each form of delete comes down to it.
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (bench::AllocationCounter::enabled.load(std::memory_order_relaxed)) bench::AllocationCounter::Record();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
