// What putting a smaller scene on the window costs at 1280x720 under llvmpipe on two threads:
// the off-screen target's stretch (one textured screen-covering triangle), beside a scaling
// framebuffer blit of the same texture, the other way GL ES offers. Each is drawn and waited for
// 200 times; the figure is the wall time and the processor time (all threads) of one.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <chrono>

#include "GlContext.h"
#include "Isolated.h"
#include "engine/render/SceneTarget.h"

namespace {

constexpr int kStretches = 200;
constexpr float kSceneScale = 0.75f;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void MeasureStretch(bool blit, bench::IsolatedResult& out) {
    bench::GlContext& gl = bench::GlContext::Get();
    if (!gl.ok) {
        out.error = "no GL context: " + gl.error;
        return;
    }
    constexpr int w = bench::GlContext::kWidth, h = bench::GlContext::kHeight;
    engine::SceneTarget target;
    if (!target.Prepare(w, h, kSceneScale, 0)) {
        out.error = "the off-screen target could not be made";
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, target.Width(), target.Height());
    glClearColor(0.3f, 0.5f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    auto stretch = [&] {
        if (blit) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, target.Width(), target.Height(), 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        } else {
            target.Present(w, h);
        }
        glFinish();
    };
    for (int i = 0; i < 20; ++i) // the driver compiles its code for the draw on first use
        stretch();
    const double cpu0 = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kStretches; ++i)
        stretch();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    out.seconds = ms / 1000.0;
    out.counters["ms"] = ms / kStretches;
    out.counters["cpuMs"] = (CpuSeconds() - cpu0) * 1000.0 / kStretches;
}

void BM_SceneStretch(benchmark::State& state) {
    const bool blit = state.range(0) != 0;
    bench::IsolatedResult r;
    for (auto _ : state) {
        r = bench::RunIsolated([blit](bench::IsolatedResult& out) { MeasureStretch(blit, out); });
        state.SetIterationTime(r.seconds);
    }
    bench::Report(state, r);
}
// 0: the target's stretch, as drawn; 1: a scaling blit, for comparison.
BENCHMARK(BM_SceneStretch)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
