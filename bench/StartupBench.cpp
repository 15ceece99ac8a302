// Start-up: from the moment the player launches the game to its first menu frame, measured on
// the game's own executable. The game reports how long after its own start the menu came; the
// program loading before that is timed here as a launch of `--help`, which loads the same
// executable and libraries and does nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "game/core/LogoManager.h"

namespace {

constexpr int kLaunches = 5;
constexpr int kWindowLaunches = 3;
constexpr long kHeadlessFrames = 300; // the bot reaches the menu in well under this
// A returning player's launch waits out the logo's fade by design; the menu comes soon after.
constexpr double kLogoMs = (game::LogoManager::kFadeDelay + game::LogoManager::kFadeDuration) * 1000.0;
constexpr long kWindowFrames = static_cast<long>((kLogoMs / 1000.0 + 2.0) * 60.0);

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double LoaderMs() {
    std::vector<double> times;
    for (int i = 0; i < kLaunches; ++i) {
        bench::ChildResult r = bench::RunChild(bench::GameExecutable(), {"--help"});
        if (r.status == 0) times.push_back(r.wallMs);
    }
    return Median(times);
}

void BM_StartupHeadless(benchmark::State& state) {
    std::vector<double> inProcess;
    double loader = 0;
    for (auto _ : state) {
        loader = LoaderMs();
        for (int i = 0; i < kLaunches; ++i) {
            bench::ChildResult r =
                bench::RunChild(bench::GameExecutable(), {"--headless", "--bot", "--seed", "1", "--frames",
                                                          std::to_string(kHeadlessFrames), "--profile",
                                                          bench::FreshProfile("startup")});
            nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
            if (r.status != 0 || j.is_discarded() || !j.contains("firstMenuFrameMs")) continue;
            double ms = j["firstMenuFrameMs"].get<double>();
            if (ms >= 0) inProcess.push_back(ms);
        }
    }
    if (loader < 0 || inProcess.empty()) {
        state.SkipWithError("the game did not reach its menu");
        return;
    }
    double median = Median(inProcess);
    state.counters["loaderMs"] = loader;
    state.counters["inGameMs"] = median;
    state.counters["firstMenuMs"] = loader + median;
}
BENCHMARK(BM_StartupHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// In a window, as a returning player launches it: the terms were agreed to in an earlier run, so
// the logo fades and the menu follows with no one pressing anything.
void BM_StartupWindowed(benchmark::State& state) {
    std::string profile = bench::FreshProfile("startup-window");
    bench::RunChild(bench::GameExecutable(), {"--headless", "--bot", "--frames", "100", "--profile", profile});
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    if (!std::getenv("DISPLAY")) env.push_back("SDL_VIDEODRIVER=offscreen");
    std::vector<double> firstFrame, firstMenu;
    double loader = 0;
    for (auto _ : state) {
        loader = LoaderMs();
        for (int i = 0; i < kWindowLaunches; ++i) {
            bench::ChildResult r = bench::RunChild(
                bench::GameExecutable(),
                {"--frames", std::to_string(kWindowFrames), "--size", "1280x720", "--profile", profile}, env);
            nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
            if (r.status != 0 || j.is_discarded()) continue;
            if (double ms = j.value("firstFrameMs", -1.0); ms >= 0) firstFrame.push_back(ms);
            if (double ms = j.value("firstMenuFrameMs", -1.0); ms >= 0) firstMenu.push_back(ms);
        }
    }
    if (loader < 0 || firstFrame.empty() || firstMenu.empty()) {
        state.SkipWithError("no window could be opened, or the menu never came");
        return;
    }
    state.counters["loaderMs"] = loader;
    state.counters["firstFrameMs"] = loader + Median(firstFrame);
    state.counters["firstMenuMs"] = loader + Median(firstMenu);
    state.counters["logoMs"] = kLogoMs;
    state.counters["menuAfterLogoMs"] = loader + Median(firstMenu) - kLogoMs;
}
BENCHMARK(BM_StartupWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
