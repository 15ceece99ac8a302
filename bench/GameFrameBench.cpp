// Cost of one simulated game-scene frame with the bot flying, and heap allocations per frame
// in steady play.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"

namespace {

constexpr long kWarmupFrames = 1500; // through the menu into a run, past its first pieces
constexpr float kFrameTime = 1.0f / 60.0f;

app::AppOptions BenchOptions(const char* profile) {
    app::AppOptions o;
    o.headless = true;
    o.bot = true;
    o.seed = 5;
    o.profileDir = (std::filesystem::path(HEDGEHOP_BINARY_DIR) / "bench-profiles" / profile).string();
    std::filesystem::remove_all(o.profileDir);
    return o;
}

void BM_GameSceneFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    app::GameSession session(BenchOptions("frame"));
    session.Start();
    for (long i = 0; i < kWarmupFrames; ++i) session.Frame(kFrameTime);
    for (auto _ : state) session.Frame(kFrameTime);
    state.counters["objects"] = session.World().ObjectCount();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_AllocationsPerFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    app::GameSession session(BenchOptions("alloc"));
    session.Start();
    for (long i = 0; i < kWarmupFrames; ++i) session.Frame(kFrameTime);
    long frames = 0;
    bench::AllocationCounter::count = 0;
    bench::AllocationCounter::enabled = true;
    for (auto _ : state) {
        session.Frame(kFrameTime);
        ++frames;
    }
    bench::AllocationCounter::enabled = false;
    state.counters["allocsPerFrame"] =
        static_cast<double>(bench::AllocationCounter::count.load()) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_AllocationsPerFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
