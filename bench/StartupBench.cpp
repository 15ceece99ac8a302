// Start-up: from the moment the player launches the game to its first menu frame, measured on
// the game's own executable. The game reports how long after its own start the menu came; the
// program loading before that is timed here as a launch of `--help`, which loads the same
// executable and libraries and does nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"

namespace {

constexpr int kLaunches = 5;
constexpr long kHeadlessFrames = 300; // the bot reaches the menu in well under this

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

} // namespace
