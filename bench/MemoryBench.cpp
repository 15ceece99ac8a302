// Peak resident memory of a ten-minute bot run (game time), headless, as the kernel counts it
// for the game's own process.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"

namespace {

constexpr long kTenMinutesOfFrames = 10 * 60 * 60;

void BM_PeakResidentMemory(benchmark::State& state) {
    bench::ChildResult r;
    for (auto _ : state)
        r = bench::RunChild(bench::GameExecutable(), {"--headless", "--bot", "--seed", "7", "--difficulty",
                                                      "1", "--frames", std::to_string(kTenMinutesOfFrames),
                                                      "--profile", bench::FreshProfile("memory")});
    nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
    if (r.status != 0 || j.is_discarded()) {
        state.SkipWithError("the ten-minute run failed");
        return;
    }
    state.counters["peakMB"] = static_cast<double>(r.peakResidentKb) / 1024.0;
    state.counters["wallS"] = r.wallMs / 1000.0;
    state.counters["runs"] = j.value("runs", 0);
}
BENCHMARK(BM_PeakResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
