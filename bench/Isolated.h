#pragma once
// Runs one measurement in a child process of its own. The game keeps its shared state in
// statics that live for a process, as on the phone; a second session in the same process would
// start where the first left off (the scene it was heading for, the pause scale, the tallies).
// A fork gives each measurement a fresh game, and its figures come back through a pipe.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct IsolatedResult {
    std::string error;  // empty: the measurement ran
    double seconds = 0; // the time it measured, for manual-time benchmarks
    std::map<std::string, double> counters;
    std::vector<std::string> allocationSites; // as Findings::AddAllocationSite lines
    std::vector<std::string> notes;
};

IsolatedResult RunIsolated(const std::function<void(IsolatedResult&)>& body);

// Hands the result to the benchmark: its counters, its time (when `manualTime`), its findings,
// or its error.
void Report(benchmark::State& state, const IsolatedResult& result);

} // namespace bench
