#pragma once
// Timed routines as C++20 coroutines: `co_await WaitForSeconds{2};`. A routine is owned by the
// component that started it and stops with it. Frames come from a recycling pool, so starting a
// routine during play does not touch the heap once the pool has warmed up.
#include <coroutine>
#include <cstddef>

namespace engine {

enum class WaitKind { None, NextFrame, GameTime, RealTime };

class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0;
        long wakeFrame = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size);
        static void operator delete(void* ptr, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle || handle.done(); }
    // True when the routine's wait is over, so it may be resumed this frame.
    bool Ready() const;
    void Resume();
    Handle Release();

private:
    Handle handle;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
