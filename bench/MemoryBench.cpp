// Peak resident memory of a ten-minute bot run (game time), headless, as the kernel counts it
// for the game's own process. Where heaptrack is installed, a shorter run under it names the
// allocation sites that make up the peak, for the notes under the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BenchTable.h"
#include "ChildProcess.h"

namespace {

constexpr long kTenMinutesOfFrames = 10 * 60 * 60;
constexpr long kHeaptrackFrames = 2 * 60 * 60;
constexpr int kPeakSitesListed = 5;

std::vector<std::string> GameArgs(long frames, const char* profile) {
    return {"--headless", "--bot",    "--seed",    "7", "--difficulty", "1", "--frames", std::to_string(frames),
            "--profile",  bench::FreshProfile(profile)};
}

// Runs the game under heaptrack and turns the head of its peak list into notes.
void NotePeakConsumers() {
    const char* heaptrack = "/usr/bin/heaptrack";
    const char* printer = "/usr/bin/heaptrack_print";
    if (!std::filesystem::exists(heaptrack) || !std::filesystem::exists(printer)) return;
    std::string out = (std::filesystem::path(HEDGEHOP_BINARY_DIR) / "bench-profiles" / "heaptrack").string();
    std::filesystem::remove(out + ".zst");
    std::vector<std::string> args{"-o", out, bench::GameExecutable()};
    for (const std::string& a : GameArgs(kHeaptrackFrames, "heaptrack-run")) args.push_back(a);
    bench::RunChild(heaptrack, args);
    bench::ChildResult report = bench::RunChild(printer, {"--print-peaks", "1", out + ".zst"});
    std::istringstream lines(report.out);
    std::string line, peakTotal;
    std::regex head(R"(^([0-9.]+[KMG]?) peak memory consumed over ([0-9]+) calls from$)");
    std::regex total(R"(^peak heap memory consumption: ([0-9.]+[KMG]?))");
    std::vector<std::string> sites;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, m, total)) peakTotal = m[1];
        if (static_cast<int>(sites.size()) >= kPeakSitesListed || !std::regex_match(line, m, head)) continue;
        std::string amount = m[1], calls = m[2], where;
        if (std::getline(lines, where)) sites.push_back(amount + "B from " + where + " (" + calls + " calls)");
    }
    if (sites.empty()) return;
    std::string note = "Peak heap of a two-minute bot run under heaptrack: " + peakTotal + "B; the largest shares: ";
    for (size_t i = 0; i < sites.size(); ++i) note += (i ? "; " : "") + sites[i];
    bench::Findings::AddNote(note);
}

void BM_PeakResidentMemory(benchmark::State& state) {
    bench::ChildResult r;
    for (auto _ : state) r = bench::RunChild(bench::GameExecutable(), GameArgs(kTenMinutesOfFrames, "memory"));
    nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
    if (r.status != 0 || j.is_discarded()) {
        state.SkipWithError("the ten-minute run failed");
        return;
    }
    state.counters["peakMB"] = static_cast<double>(r.peakResidentKb) / 1024.0;
    state.counters["wallS"] = r.wallMs / 1000.0;
    state.counters["runs"] = j.value("runs", 0);
    NotePeakConsumers();
}
BENCHMARK(BM_PeakResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// In a 1280x720 window: the game with the bot from launch into its runs, music and all, beside
// the least GL program there is on the same setup. The difference is what the game itself takes.
constexpr long kWindowedFrames = 2400;
constexpr long kBareWindowFrames = 600;

void BM_PeakResidentMemoryWindowed(benchmark::State& state) {
    bench::ChildResult game, bare;
    for (auto _ : state) {
        game = bench::RunChild(bench::GameExecutable(), {"--bot", "--seed", "7", "--difficulty", "1", "--frames",
                                                         std::to_string(kWindowedFrames), "--profile",
                                                         bench::FreshProfile("memory-window")});
        bare = bench::RunChild(HEDGEHOP_BARE_WINDOW, {std::to_string(kBareWindowFrames)});
    }
    if (game.status != 0 || bare.status != 0) {
        state.SkipWithError(game.status != 0 ? "the windowed run failed" : "the bare GL window failed");
        return;
    }
    state.counters["peakMB"] = static_cast<double>(game.peakResidentKb) / 1024.0;
    state.counters["bareMB"] = static_cast<double>(bare.peakResidentKb) / 1024.0;
    state.counters["overBareMB"] = static_cast<double>(game.peakResidentKb - bare.peakResidentKb) / 1024.0;
}
BENCHMARK(BM_PeakResidentMemoryWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
