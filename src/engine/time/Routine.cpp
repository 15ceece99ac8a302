/*
 * Runs the waits of timed routines and recycles the memory of their coroutine frames. A wait
 * object writes its kind and wake point into the promise as the routine suspends; Ready compares
 * that with the clock, and Resume runs the routine on to its next wait. Destroying a Routine
 * destroys its frame, which puts a pooled block back on its free list.
 */
#include "engine/time/Routine.h"

#include <cstdlib>
#include <new>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Size-class free lists for coroutine frames. Single-threaded, like the rest of the frame loop.
constexpr std::size_t kClassCount = 6;
constexpr std::size_t kClassSizes[kClassCount] = {128, 256, 512, 1024, 2048, 4096};
struct FreeNode {
    FreeNode* next;
};
FreeNode* freeLists[kClassCount] = {};

// Picks the smallest class that fits: 300 bytes gives index 2, a block of 512. Above 4096 it
// returns -1 and the heap is used directly.
int SizeClass(std::size_t size) {
    for (std::size_t i = 0; i < kClassCount; ++i)
        if (size <= kClassSizes[i]) return static_cast<int>(i);
    return -1;
}
} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    int c = SizeClass(size);
    if (c < 0) return ::operator new(size);
    if (FreeNode* node = freeLists[c]) {
        freeLists[c] = node->next;
        return node;
    }
    // The full class size is allocated, as the block may later serve any frame of its class.
    return ::operator new(kClassSizes[c]);
}

void Routine::promise_type::operator delete(void* ptr, std::size_t size) {
    int c = SizeClass(size);
    if (c < 0) {
        ::operator delete(ptr);
        return;
    }
    auto* node = static_cast<FreeNode*>(ptr);
    node->next = freeLists[c];
    freeLists[c] = node;
}

void Routine::promise_type::unhandled_exception() {
    // After this returns, the coroutine goes to its final suspend point, so Done turns true.
    Log::Error("a timed routine threw; it is stopped");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Ready() const {
    if (Done()) return false;
    const auto& p = handle.promise();
    switch (p.waitKind) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return Time::frameCount() >= p.wakeFrame;
    case WaitKind::GameTime: return Time::time() >= p.wakeAt;
    case WaitKind::RealTime: return Time::unscaledTime() >= p.wakeAt;
    }
    return true;
}

void Routine::Resume() {
    if (Done()) return;
    // Cleared before resuming, as the routine sets its next wait while it runs; clearing later
    // would erase that.
    handle.promise().waitKind = WaitKind::None;
    handle.resume();
}

Routine::Handle Routine::Release() {
    // The caller now owns the frame and must destroy it.
    Handle h = handle;
    handle = {};
    return h;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = WaitKind::GameTime;
    h.promise().wakeAt = static_cast<double>(Time::time()) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = WaitKind::RealTime;
    h.promise().wakeAt = static_cast<double>(Time::unscaledTime()) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = WaitKind::NextFrame;
    h.promise().wakeFrame = Time::frameCount() + 1;
}

} // namespace engine
