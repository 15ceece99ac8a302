// Frames per second of the game's own scenes at 1280x720 under llvmpipe on two threads: the
// menu as the player first sees it, and a busy game scene (nightmare, fifteen seconds into a run, the bot
// flying). A frame here is what the player waits for: the simulation step, the draw and the swap.
// Each scene is measured in a process of its own (Isolated.h), which also owns the GL context.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GlContext.h"
#include "Isolated.h"
#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISystem.h"
#include "game/core/Globals.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr long kMaxWarmupFrames = 20000;
constexpr long kMenuSettleFrames = 45;  // before the bot would press Play; the entry animation is over
constexpr long kGameSettleFrames = 900; // fifteen seconds of flight into a run
constexpr long kDrawnBeforeFrames = 30; // drawn, not measured, before the measurement
// A fixed count of frames, not a fixed time: a faster build draws exactly the same game frames,
// so figures before and after a change compare like with like.
constexpr long kMeasureFrames = 240; // four seconds of play
constexpr long kPassFrames = 60;     // then with pass timing on
constexpr double kSlowFrameMs = 1000.0 / 60.0; // a frame that misses a 60 Hz refresh

// The passes as the table names them; the swap is timed here, the rest by the renderer.
const char* const kPassNames[] = {"clear", "cull", "opaque", "sky", "transparent", "effects", "resolve", "ui"};
static_assert(std::size(kPassNames) == static_cast<size_t>(engine::RenderPass::Count));

// The calling thread's processor time: the main thread shades the vertices and sets up and bins
// the triangles before the driver's raster threads start, so its share is a frame's serial part.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor time of the whole process, every thread (the driver's raster threads too): on a
// shared machine it moves less with the load than the frame rate does.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// HEDGEHOP_SCENE_BENCH_FRAMES stretches the measurement, e.g. to profile the drawing alone, and
// HEDGEHOP_SCENE_BENCH_PASS_FRAMES the pass-timed frames after it, for a steadier split.
long FramesFrom(const char* variable, long fallback) {
    const char* s = std::getenv(variable);
    long v = s ? std::atol(s) : 0;
    return v > 0 ? v : fallback;
}
long MeasureFrames() {
    return FramesFrom("HEDGEHOP_SCENE_BENCH_FRAMES", kMeasureFrames);
}

app::AppOptions Options(int difficulty, const char* profile) {
    app::AppOptions o;
    o.headless = true; // no audio device; the drawing is done here
    o.bot = true;
    o.seed = 8; // a run the bot flies through the whole measurement, with fire and pick-ups
    o.difficulty = difficulty;
    o.profileDir = bench::FreshProfile(profile);
    return o;
}
// Steps the session until `scene` has been showing for `settle` frames; in the game scene only
// frames of a run in progress count, so the run is `settle` frames into its flight. The last
// `drawn` of them are drawn too: the scene has been on screen a while, its meshes uploaded and
// the driver's shaders compiled, as when a player gets there.
bool PlayInto(app::GameSession& session, bench::GlContext& gl, const char* scene, long settle, long drawn) {
    long shown = 0;
    bool game = std::string(scene) == "gameScene";
    for (long i = 0; i < kMaxWarmupFrames; ++i) {
        session.Frame(kFrameTime);
        bool there = session.World().ActiveSceneName() == scene && session.World().PendingSceneName().empty();
        bool flying = game::Globals::gameState == game::GameState::Playing && game::Globals::selectedPlane.isAlive;
        if (!there) shown = 0;
        else if (!game || flying) ++shown;
        if (shown > settle - drawn) {
            gl.renderer.Render(session.World());
            gl.window.Swap();
        }
        if (shown >= settle) return true;
    }
    return false;
}

// How many screenfuls of pixels the UI's quads cover: each is shaded, even where it is clear.
double UICoverage(engine::World& world, double& quads) {
    engine::UIDrawList list;
    engine::UISystem::BuildDrawList(world, list);
    engine::Vector2 ui = engine::UISystem::UISize();
    double area = 0;
    const auto& v = list.Vertices();
    // HEDGEHOP_SCENE_BENCH_UI_LIST=1 lists every quad (kind, place, size, colour's alpha) on stderr,
    // to see where the UI's pixels go.
    bool listQuads = std::getenv("HEDGEHOP_SCENE_BENCH_UI_LIST") != nullptr;
    const char* const kModes[] = {"glyph", "shape", "ring", "plain", "border"};
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
        float w = v[q + 2].position.x - v[q].position.x, h = v[q + 2].position.y - v[q].position.y;
        // Only what lies on screen is shaded.
        float x0 = std::max(v[q].position.x, 0.0f), x1 = std::min(v[q + 2].position.x, ui.x);
        float y0 = std::max(v[q].position.y, 0.0f), y1 = std::min(v[q + 2].position.y, ui.y);
        area += std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0);
        if (!listQuads) continue;
        int mode = std::clamp(static_cast<int>(v[q].shape.x + 0.5f), 0, 4);
        std::fprintf(stderr, "ui quad %3zu %-6s at %6.1f %6.1f size %6.1f x %6.1f alpha %.2f radius %.1f soft %.1f fill %.2f\n",
                     q / 4, kModes[mode], v[q].position.x, v[q].position.y, w, h, v[q].color.a, v[q].shape.w,
                     v[q].extra.w, v[q].extra.y);
    }
    quads = list.QuadCount();
    return area / (ui.x * ui.y);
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

// What a measurement changes from a new player's settings; -1 keeps them.
struct Setup {
    int preset = -1;   // the rendering preset, in place of the one the game's settings chose
    int graphics = -1; // the game's graphics level, stored before the game starts
};

// In the measuring process: plays into the scene, then draws frames for a while.
void MeasureScene(bool game, Setup setup, bench::IsolatedResult& out) {
    bench::GlContext& gl = bench::GlContext::Get();
    if (!gl.ok) {
        out.error = "no GL context: " + gl.error;
        return;
    }
    app::GameSession session(Options(game ? 3 : 0, game ? "render-game" : "render-menu"));
    const bool started = session.Start();
    if (started && setup.graphics >= 0) game::SaveHelper::SaveInt(game::SaveConstants::graphics, setup.graphics);
    if (!started || !PlayInto(session, gl, game ? "gameScene" : "menuScene", game ? kGameSettleFrames : kMenuSettleFrames,
                                        kDrawnBeforeFrames)) {
        out.error = game ? "the bot never flew fifteen seconds into a run" : "the bot never reached the menu";
        return;
    }
    // A player's run starts long after the font has baked its common glyphs, a few a frame from
    // the first frame on screen (done within the logo's fade); this process drew only the last
    // few frames before the run, so it finishes them here rather than in the measured frames.
    if (game) engine::Font::Default().BakeStartupGlyphs();
    // The game applies its settings as it starts; the preset measured replaces them once there,
    // drawn a while first so its targets are made and the particles have thinned out.
    if (setup.preset >= 0) {
        engine::QualitySettings::SetQualityLevel(setup.preset);
        for (long i = 0; i < kDrawnBeforeFrames; ++i) {
            session.Frame(kFrameTime);
            gl.renderer.Render(session.World());
            gl.window.Swap();
        }
    }
    // On the menu the player looks and presses nothing; in the game the bot flies on.
    if (!game) engine::Input::SetSource(nullptr);
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    long frames = 0, slow = 0, flown = 0;
    double worst = 0;
    double cpu0 = CpuSeconds(), main0 = ThreadCpuSeconds();
    auto start = Clock::now(), last = start;
    double elapsed = 0;
    for (long target = MeasureFrames(); frames < target;) {
        session.Frame(kFrameTime);
        gl.renderer.Render(session.World());
        gl.window.Swap();
        glFinish();
        ++frames;
        flown += game::Globals::gameState == game::GameState::Playing && game::Globals::selectedPlane.isAlive;
        auto now = Clock::now();
        double frame = ms(last, now);
        worst = std::max(worst, frame);
        slow += frame > kSlowFrameMs;
        last = now;
        elapsed = ms(start, now) / 1000.0;
    }
    const engine::RenderStats st = gl.renderer.Stats();
    out.seconds = elapsed;
    out.counters["fps"] = static_cast<double>(frames) / elapsed;
    out.counters["frameMs"] = elapsed * 1000.0 / static_cast<double>(frames);
    out.counters["worstMs"] = worst;
    out.counters["cpuMs"] = (CpuSeconds() - cpu0) * 1000.0 / static_cast<double>(frames);
    out.counters["mainCpuMs"] = (ThreadCpuSeconds() - main0) * 1000.0 / static_cast<double>(frames);
    out.counters["slowFrames"] = static_cast<double>(slow) / static_cast<double>(frames);
    out.counters["drawCalls"] = st.drawCalls;
    out.counters["triangles"] = st.triangles;
    // The same frames again, each pass waited for and timed on its own.
    gl.renderer.SetPassTiming(true);
    double pass[std::size(kPassNames)] = {}, swap = 0;
    long timed = 0;
    for (const long passFrames = FramesFrom("HEDGEHOP_SCENE_BENCH_PASS_FRAMES", kPassFrames); timed < passFrames; ++timed) {
        session.Frame(kFrameTime);
        gl.renderer.Render(session.World());
        auto s0 = Clock::now();
        gl.window.Swap();
        glFinish();
        swap += ms(s0, Clock::now());
        for (size_t i = 0; i < std::size(kPassNames); ++i)
            pass[i] += gl.renderer.Stats().passMs[i];
        flown += game::Globals::gameState == game::GameState::Playing && game::Globals::selectedPlane.isAlive;
    }
    gl.renderer.SetPassTiming(false);
    for (size_t i = 0; i < std::size(kPassNames); ++i)
        out.counters[std::string("ms_") + kPassNames[i]] = pass[i] / static_cast<double>(timed);
    out.counters["ms_swap"] = swap / static_cast<double>(timed);
    // In the game, the share of measured frames the plane was flying (not dying or revived).
    out.counters["flownShare"] = static_cast<double>(flown) / static_cast<double>(frames + timed);
    double quads = 0;
    out.counters["uiCoverage"] = UICoverage(session.World(), quads);
    out.counters["uiQuads"] = quads;
    out.counters["objects"] = session.World().ObjectCount();
    out.counters["distance"] = game::Globals::gameStats.flyDistance;
    KeepPicture(gl, session, game ? "game" : "menu");
}

// HEDGEHOP_SCENE_BENCH_RUNS=N measures each scene N times, each in a fresh process, and reports
// the run of median frame rate whole, with the slowest and fastest beside it: one run moves by
// 10% or more with what else the machine does in those four seconds.
long SceneRuns() {
    return std::clamp(FramesFrom("HEDGEHOP_SCENE_BENCH_RUNS", 1), 1L, 9L);
}

void RenderScene(benchmark::State& state, bool game, Setup setup = {}) {
    std::vector<bench::IsolatedResult> runs;
    for (auto _ : state) {
        runs.clear();
        for (long i = 0, n = SceneRuns(); i < n; ++i) {
            runs.push_back(bench::RunIsolated([game, setup](bench::IsolatedResult& out) { MeasureScene(game, setup, out); }));
            if (!runs.back().error.empty()) break;
        }
        if (runs.back().error.empty()) {
            auto fps = [](const bench::IsolatedResult& r) { return r.counters.at("fps"); };
            std::sort(runs.begin(), runs.end(), [&](const auto& a, const auto& b) { return fps(a) < fps(b); });
            bench::IsolatedResult median = runs[runs.size() / 2];
            median.counters["runs"] = static_cast<double>(runs.size());
            median.counters["fpsSlowestRun"] = fps(runs.front());
            median.counters["fpsFastestRun"] = fps(runs.back());
            runs = {median};
        } else {
            runs = {runs.back()};
        }
        state.SetIterationTime(runs.front().seconds);
    }
    bench::Report(state, runs.front());
}

void BM_RenderMenu(benchmark::State& state) { RenderScene(state, false); }
BENCHMARK(BM_RenderMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RenderGame(benchmark::State& state) { RenderScene(state, true); }
BENCHMARK(BM_RenderGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same busy scene in the fast and the best rendering presets, beside the game's own.
void BM_RenderGamePreset(benchmark::State& state) {
    RenderScene(state, true, Setup{static_cast<int>(state.range(0)), -1});
}
BENCHMARK(BM_RenderGamePreset)->Arg(0)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The busy scene as a player who chose Low in the settings sees it: no sky, no plane shadow or
// trails, fewer effect particles.
void BM_RenderGameLow(benchmark::State& state) {
    RenderScene(state, true, Setup{-1, static_cast<int>(game::GraphicsQuality::Low)});
}
BENCHMARK(BM_RenderGameLow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
