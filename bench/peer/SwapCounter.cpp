// Preloaded into another SDL GL program (the peer game bench/run.sh measures beside ours): counts
// its swaps after a warm-up and prints its frame rate, then ends it. Knows nothing of the program.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
double Seconds(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v ? std::atof(v) : fallback;
}
} // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Clock = std::chrono::steady_clock;
    static auto real = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const Clock::time_point start = Clock::now();
    static Clock::time_point begin;
    static long frames = -1;
    if (real) real(window);
    const double warmup = Seconds("SWAP_COUNTER_WARMUP", 3), measure = Seconds("SWAP_COUNTER_SECONDS", 5);
    auto now = Clock::now();
    if (std::chrono::duration<double>(now - start).count() < warmup) return;
    if (frames < 0) begin = now; // the first swap after the warm-up starts the count
    ++frames;
    double elapsed = std::chrono::duration<double>(now - begin).count();
    if (elapsed >= measure && frames > 0) {
        std::fprintf(stderr, "swap-counter: %ld frames in %.2f s: %.2f fps\n", frames, elapsed, frames / elapsed);
        std::fflush(stderr);
        _exit(0);
    }
}
