// Frames per second of the game's own scenes at 1280x720 under llvmpipe on two threads: the
// menu as the player first sees it, and a busy game scene (nightmare, fifteen seconds into a run, the bot
// flying). A frame here is what the player waits for: the simulation step, the draw and the swap.
// Each scene is measured in a process of its own (Isolated.h), which also owns the GL context.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "ChildProcess.h"
#include "GlContext.h"
#include "Isolated.h"
#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/PngWriter.h"
#include "game/core/Globals.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr long kMaxWarmupFrames = 20000;
constexpr long kMenuSettleFrames = 45;  // before the bot would press Play; the entry animation is over
constexpr long kGameSettleFrames = 900; // fifteen seconds of flight into a run
constexpr double kMeasureSeconds = 2.0;
constexpr long kMinFrames = 30;

app::AppOptions Options(int difficulty, const char* profile) {
    app::AppOptions o;
    o.headless = true; // no audio device; the drawing is done here
    o.bot = true;
    o.seed = 9;
    o.difficulty = difficulty;
    o.profileDir = bench::FreshProfile(profile);
    return o;
}

// Steps the session until `scene` has been showing for `settle` frames; in the game scene only
// frames of a run in progress count, so the run is `settle` frames into its flight.
bool PlayInto(app::GameSession& session, const char* scene, long settle) {
    long shown = 0;
    bool game = std::string(scene) == "gameScene";
    for (long i = 0; i < kMaxWarmupFrames; ++i) {
        session.Frame(kFrameTime);
        bool there = session.World().ActiveSceneName() == scene && session.World().PendingSceneName().empty();
        bool flying = game::Globals::gameState == game::GameState::Playing && game::Globals::selectedPlane.isAlive;
        if (!there) shown = 0;
        else if (!game || flying) ++shown;
        if (shown >= settle) return true;
    }
    return false;
}

// HEDGEHOP_SCENE_BENCH_PNG=PREFIX keeps a picture of what was measured: PREFIX<name>.png.
void KeepPicture(bench::GlContext& gl, app::GameSession& session, const char* name) {
    const char* prefix = std::getenv("HEDGEHOP_SCENE_BENCH_PNG");
    if (!prefix) return;
    int w = 0, h = 0;
    std::string pixels;
    gl.renderer.Render(session.World());
    if (gl.renderer.ReadPixels(w, h, pixels)) engine::PngWriter::Write(prefix + std::string(name) + ".png", w, h, pixels);
}

// In the measuring process: plays into the scene, then draws frames for a while.
void MeasureScene(bool game, bench::IsolatedResult& out) {
    bench::GlContext& gl = bench::GlContext::Get();
    if (!gl.ok) {
        out.error = "no GL context: " + gl.error;
        return;
    }
    app::GameSession session(Options(game ? 3 : 0, game ? "render-game" : "render-menu"));
    if (!session.Start() || !PlayInto(session, game ? "gameScene" : "menuScene", game ? kGameSettleFrames : kMenuSettleFrames)) {
        out.error = game ? "the bot never flew fifteen seconds into a run" : "the bot never reached the menu";
        return;
    }
    // On the menu the player looks and presses nothing; in the game the bot flies on.
    if (!game) engine::Input::SetSource(nullptr);
    long frames = 0;
    auto start = std::chrono::steady_clock::now();
    double elapsed = 0;
    while (elapsed < kMeasureSeconds || frames < kMinFrames) {
        session.Frame(kFrameTime);
        gl.renderer.Render(session.World());
        gl.window.Swap();
        glFinish();
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const engine::RenderStats& st = gl.renderer.Stats();
    out.seconds = elapsed;
    out.counters["fps"] = static_cast<double>(frames) / elapsed;
    out.counters["frameMs"] = elapsed * 1000.0 / static_cast<double>(frames);
    out.counters["drawCalls"] = st.drawCalls;
    out.counters["triangles"] = st.triangles;
    out.counters["objects"] = session.World().ObjectCount();
    out.counters["distance"] = game::Globals::gameStats.flyDistance;
    KeepPicture(gl, session, game ? "game" : "menu");
}

void RenderScene(benchmark::State& state, bool game) {
    bench::IsolatedResult r;
    for (auto _ : state) {
        r = bench::RunIsolated([game](bench::IsolatedResult& out) { MeasureScene(game, out); });
        state.SetIterationTime(r.seconds);
    }
    bench::Report(state, r);
}

void BM_RenderMenu(benchmark::State& state) { RenderScene(state, false); }
BENCHMARK(BM_RenderMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RenderGame(benchmark::State& state) { RenderScene(state, true); }
BENCHMARK(BM_RenderGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
