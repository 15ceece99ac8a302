// Command line, window or headless, main loop.
#include <cstdio>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPolicy.h"
#include "engine/platform/WindowedRunner.h"

namespace {

int RunHeadless(const app::AppOptions& options) {
    app::GameSession session(options);
    if (!session.Start()) return 1;
    long frames = session.HeadlessFrameCount();
    for (long i = 0; i < frames && !session.Finished(); ++i) session.Frame(app::kHeadlessFrameTime);
    int status = session.ExitStatus();
    std::printf("%s\n", session.SummaryJson().c_str());
    return status;
}

int RunWindowed(const app::AppOptions& options) {
    app::GameSession session(options);
    if (!session.Start()) return 1;
    engine::RunnerOptions runner;
    runner.window.width = options.width;
    runner.window.height = options.height;
    runner.frames = options.frames;
    runner.screenshotPath = options.screenshotPath;
    // A screenshot is taken at a fixed step, so the same flags give the same picture.
    if (!options.screenshotPath.empty()) runner.fixedFrameTime = app::kHeadlessFrameTime;
    runner.step = [&session](float dt) { session.Frame(dt); };
    runner.afterSwap = [&session](long) { session.FramePresented(); };
    runner.afterRender = [&session] { session.FrameRendered(); };
    // A script that fails stops the game as it does headless, with the same report and status.
    runner.finished = [&session] { return session.Finished(); };
    int status = engine::WindowedRunner::Run(session.World(), runner);
    // A run of a set length or a script is a scripted one: it reports like a headless run.
    bool scripted = options.frames >= 0 || !options.uiScriptPath.empty();
    if (status == 0) status = session.ExitStatus();
    if (scripted) std::printf("%s\n", session.SummaryJson().c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    engine::MemoryPolicy::ReturnLargeBlocks();
    app::AppOptions options;
    app::ParseResult parsed = app::ParseOptions(argc, argv, options);
    if (!parsed.ok) {
        std::fprintf(stderr, "hedgehop: %s\n", parsed.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    if (options.headless) engine::Log::SetQuiet(true);
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
