// Cost of the texts the HUD and banners build: a key lookup, a grouped number written into a
// reused label text (the per-step HUD path, which must not allocate), and a filled mission text.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "game/localization/LanguageHelper.h"

using game::LanguageHelper;

static void BM_TextLookup(benchmark::State& state) {
    LanguageHelper::LoadTables();
    LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
    for (auto _ : state) benchmark::DoNotOptimize(&LanguageHelper::GetText("FuelWarning"));
}
BENCHMARK(BM_TextLookup);

static void BM_GroupedScoreIntoReusedText(benchmark::State& state) {
    LanguageHelper::LoadTables();
    std::string label;
    label.reserve(32);
    long long score = 1234567;
    bench::AllocationCounter::Begin(false);
    for (auto _ : state) {
        LanguageHelper::WriteNumber(label, score++);
        benchmark::DoNotOptimize(label.data());
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCounter::End()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GroupedScoreIntoReusedText);

static void BM_MissionText(benchmark::State& state) {
    LanguageHelper::LoadTables();
    for (auto _ : state)
        benchmark::DoNotOptimize(LanguageHelper::GetMissionText(game::MissionType::DieBetweenXMilesAndYMiles, 24));
}
BENCHMARK(BM_MissionText);
