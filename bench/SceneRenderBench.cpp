// Frames per second of the game's own scenes at 1280x720 under llvmpipe on two threads: the
// menu as the player first sees it, and a busy game scene (nightmare, well into a run, the bot
// flying). A frame here is what the player waits for: the simulation step, the draw and the swap.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdlib>
#include <string>

#include "ChildProcess.h"
#include "GlContext.h"
#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/PngWriter.h"
#include "game/core/Globals.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr long kMaxWarmupFrames = 20000;
constexpr long kMenuSettleFrames = 45;  // before the bot would press Play; the entry animation is over
constexpr long kGameSettleFrames = 1800; // thirty seconds into a run

app::AppOptions Options(int difficulty, const char* profile) {
    app::AppOptions o;
    o.headless = true; // no audio device; the drawing is done here
    o.bot = true;
    o.seed = 9;
    o.difficulty = difficulty;
    o.profileDir = bench::FreshProfile(profile);
    return o;
}

// Steps the session until `scene` has been showing for `settle` frames.
bool PlayInto(app::GameSession& session, const char* scene, long settle) {
    long shown = 0;
    for (long i = 0; i < kMaxWarmupFrames; ++i) {
        session.Frame(kFrameTime);
        bool there = session.World().ActiveSceneName() == scene && session.World().PendingSceneName().empty();
        shown = there ? shown + 1 : 0;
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

void MeasureFrames(benchmark::State& state, app::GameSession& session, bench::GlContext& gl, const char* name) {
    for (auto _ : state) {
        session.Frame(kFrameTime);
        gl.renderer.Render(session.World());
        gl.window.Swap();
        glFinish();
    }
    const engine::RenderStats& st = gl.renderer.Stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = st.drawCalls;
    state.counters["triangles"] = st.triangles;
    state.counters["objects"] = session.World().ObjectCount();
    KeepPicture(gl, session, name);
}

void BM_RenderMenu(benchmark::State& state) {
    bench::GlContext& gl = bench::GlContext::Get();
    if (!gl.ok) {
        state.SkipWithError(("no GL context: " + gl.error).c_str());
        return;
    }
    app::GameSession session(Options(0, "render-menu"));
    if (!session.Start() || !PlayInto(session, "menuScene", kMenuSettleFrames)) {
        state.SkipWithError("the bot never reached the menu");
        return;
    }
    engine::Input::SetSource(nullptr); // the player looks at the menu and presses nothing
    MeasureFrames(state, session, gl, "menu");
}
BENCHMARK(BM_RenderMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_RenderGame(benchmark::State& state) {
    bench::GlContext& gl = bench::GlContext::Get();
    if (!gl.ok) {
        state.SkipWithError(("no GL context: " + gl.error).c_str());
        return;
    }
    app::GameSession session(Options(3, "render-game"));
    if (!session.Start() || !PlayInto(session, "gameScene", kGameSettleFrames)) {
        state.SkipWithError("the bot never got thirty seconds into a run");
        return;
    }
    MeasureFrames(state, session, gl, "game");
}
BENCHMARK(BM_RenderGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace
