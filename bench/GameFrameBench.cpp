// Cost of one simulated game-scene frame with the bot flying, and heap allocations per frame in
// steady play with the call sites that still allocate. Both run well past start-up: through the
// menu into a run, past its first seconds, then over minutes of play with deaths and restarts;
// only frames of a run in progress count (a scene load is start-up, not play). Each runs in a
// process of its own (Isolated.h), so every session starts as a fresh launch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "BenchTable.h"
#include "ChildProcess.h"
#include "Isolated.h"
#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/hud/InGameMenuManager.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxVideoManager.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr long kSettleFrames = 120;      // after a run's scene loads, before its frames count
constexpr long kMaxWarmupFrames = 20000; // the bot reaches a run long before this
constexpr long kMeasuredFrames = 7200;   // two minutes of play
constexpr size_t kSitesListed = 12;

// Drives a bot session and tells which frames are steady play.
class SteadyRun {
public:
    explicit SteadyRun(int difficulty, const char* profile) : session(Options(difficulty, profile)) {
        started = session.Start();
    }
    bool Started() const { return started; }

    // Plays until a run has settled; false if the bot never got there.
    bool WarmUp() {
        for (long i = 0; i < kMaxWarmupFrames; ++i) {
            if (Steady()) return true;
            Step();
        }
        return false;
    }
    void Step() {
        int loads = session.World().SceneLoadCount();
        session.Frame(kFrameTime);
        if (session.World().SceneLoadCount() != loads)
            framesSinceLoad = 0;
        else
            ++framesSinceLoad;
    }
    bool Steady() {
        return framesSinceLoad >= kSettleFrames && session.World().ActiveSceneName() == "gameScene" &&
               session.World().PendingSceneName().empty() &&
               game::Globals::gameState == game::GameState::Playing;
    }
    app::GameSession& Session() { return session; }

private:
    static app::AppOptions Options(int difficulty, const char* profile) {
        app::AppOptions o;
        o.headless = true;
        o.bot = true;
        o.seed = 5;
        o.difficulty = difficulty;
        o.profileDir = bench::FreshProfile(profile);
        return o;
    }

    app::GameSession session;
    bool started = false;
    long framesSinceLoad = 0;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

void MeasureFrameCost(int difficulty, bench::IsolatedResult& out) {
    SteadyRun run(difficulty, "frame");
    if (!run.Started() || !run.WarmUp()) {
        out.error = "the bot never reached a run";
        return;
    }
    std::vector<double> steadyMs;
    steadyMs.reserve(kMeasuredFrames);
    double totalMs = 0;
    for (long i = 0; i < kMeasuredFrames; ++i) {
        bool steady = run.Steady();
        auto t0 = std::chrono::steady_clock::now();
        run.Step();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        totalMs += ms;
        if (steady && run.Steady()) steadyMs.push_back(ms);
    }
    double sum = 0;
    for (double ms : steadyMs) sum += ms;
    out.seconds = totalMs / 1000.0;
    out.counters["meanMs"] = steadyMs.empty() ? 0 : sum / static_cast<double>(steadyMs.size());
    out.counters["p99Ms"] = Percentile(steadyMs, 0.99);
    out.counters["maxMs"] = steadyMs.empty() ? 0 : *std::max_element(steadyMs.begin(), steadyMs.end());
    out.counters["steadyFrames"] = static_cast<double>(steadyMs.size());
    out.counters["objects"] = run.Session().World().ObjectCount();
}

void MeasureAllocations(int difficulty, bench::IsolatedResult& out) {
    SteadyRun run(difficulty, "alloc");
    if (!run.Started() || !run.WarmUp()) {
        out.error = "the bot never reached a run";
        return;
    }
    bench::AllocationCounter::Reset();
    long steadyFrames = 0, steadyAllocations = 0, framesAllocating = 0, otherThreads = 0;
    for (long i = 0; i < kMeasuredFrames; ++i) {
        // Sites are recorded only for frames that start steady; a frame that ends in a scene
        // switch is left out of the count.
        bool steady = run.Steady();
        bench::AllocationCounter::Begin(steady);
        run.Step();
        long n = bench::AllocationCounter::End();
        if (steady && run.Steady()) {
            ++steadyFrames;
            steadyAllocations += n;
            framesAllocating += n > 0;
            otherThreads += bench::AllocationCounter::otherThreads.load();
            bench::AllocationCounter::Keep();
        }
    }
    out.counters["allocsPerFrame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
    out.counters["steadyFrames"] = static_cast<double>(steadyFrames);
    out.counters["framesAllocating"] = static_cast<double>(framesAllocating);
    // Worker threads (sound synthesis at start-up) allocate beside the frame, not in it.
    out.counters["otherThreadsPerFrame"] =
        steadyFrames ? static_cast<double>(otherThreads) / static_cast<double>(steadyFrames) : 0;
    std::string label = "difficulty " + std::to_string(difficulty);
    for (const bench::AllocationSite& site : bench::AllocationCounter::Sites(kSitesListed))
        out.allocationSites.push_back(bench::Findings::AllocationSiteLine(label, site.count, steadyFrames, site.where));
}

// No player at the controls: the measured stretch presses its own buttons.
class IdleInput : public engine::InputSource {
public:
    void Poll(engine::InputState& state) override {
        state.touchCount = 0;
        state.horizontal = state.vertical = 0;
        state.fire = false;
    }
};

// The free revive, from the press of its button through the whole video (its countdown, its
// end event, its close) and back into flight: every frame of it is a run paused in play.
void MeasureReviveVideoAllocations(bench::IsolatedResult& out) {
    SteadyRun run(0, "alloc-video");
    if (!run.Started() || !run.WarmUp()) {
        out.error = "the bot never reached a run";
        return;
    }
    for (long i = 0; i < kMaxWarmupFrames && !game::NxVideoManager::IsAdAvailable(); ++i) run.Step();
    IdleInput idle;
    engine::Input::SetSource(&idle);
    game::Globals::playerStats.totalGems = 0;
    game::Globals::selectedPlane.isAlive = false;
    auto* menu = run.Session().World().FindObjectOfType<game::InGameMenuManager>();
    for (long i = 0; i < kMaxWarmupFrames && menu && !(menu->isSaveMePanelIn && game::InGameMenuManager::ButtonsReady()); ++i)
        run.Step();
    if (!menu || !game::NxVideoManager::IsAdAvailable() || !menu->isSaveMePanelIn) {
        out.error = "the revive offer with its video never came";
        return;
    }
    engine::AdStandIn& ads = game::NxAdmobManager::StandIn();
    bench::AllocationCounter::Reset();
    long frames = 0, allocations = 0, framesAllocating = 0;
    auto measured = [&](const std::function<void()>& action) {
        bench::AllocationCounter::Begin(true);
        if (action) action();
        run.Step();
        const long n = bench::AllocationCounter::End();
        ++frames;
        allocations += n;
        framesAllocating += n > 0;
        bench::AllocationCounter::Keep();
    };
    measured([menu] { menu->OnSaveMeForFreeClicked(); });
    while (frames < kMaxWarmupFrames && ads.IsShowing() && !ads.IsRewardEarned()) measured(nullptr);
    measured([&ads] { ads.Close(); });
    const bool revived = game::Globals::gameState == game::GameState::Playing;
    for (int i = 0; i < 60; ++i) measured(nullptr); // a second of flight after it
    out.counters["allocsPerFrame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    out.counters["allocations"] = static_cast<double>(allocations);
    out.counters["frames"] = static_cast<double>(frames);
    out.counters["framesAllocating"] = static_cast<double>(framesAllocating);
    out.counters["revived"] = revived ? 1 : 0;
    for (const bench::AllocationSite& site : bench::AllocationCounter::Sites(kSitesListed))
        out.allocationSites.push_back(bench::Findings::AllocationSiteLine("revive video", site.count, frames, site.where));
    engine::Input::SetSource(nullptr);
}

void BM_AllocationsReviveVideo(benchmark::State& state) {
    bench::IsolatedResult r;
    for (auto _ : state) r = bench::RunIsolated([](bench::IsolatedResult& out) { MeasureReviveVideoAllocations(out); });
    bench::Report(state, r);
}
BENCHMARK(BM_AllocationsReviveVideo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrame(benchmark::State& state) {
    int difficulty = static_cast<int>(state.range(0));
    bench::IsolatedResult r;
    for (auto _ : state) {
        r = bench::RunIsolated([difficulty](bench::IsolatedResult& out) { MeasureFrameCost(difficulty, out); });
        state.SetIterationTime(r.seconds);
    }
    bench::Report(state, r);
}
BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AllocationsPerFrame(benchmark::State& state) {
    int difficulty = static_cast<int>(state.range(0));
    bench::IsolatedResult r;
    for (auto _ : state)
        r = bench::RunIsolated([difficulty](bench::IsolatedResult& out) { MeasureAllocations(difficulty, out); });
    bench::Report(state, r);
}
BENCHMARK(BM_AllocationsPerFrame)->Arg(0)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
