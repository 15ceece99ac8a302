// The benchmarks' entry point: Google Benchmark's own flags, plus --table FILE to write the
// table of figures and goals there, and --commit ID to name what was measured.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchTable.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::string tablePath, commit;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--table") == 0 && i + 1 < argc)
            tablePath = argv[++i];
        else if (std::strcmp(argv[i], "--commit") == 0 && i + 1 < argc)
            commit = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;
    engine::Log::SetQuiet(true);

    bench::BenchTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    std::string markdown = table.Markdown(commit);
    std::printf("\n%s", markdown.c_str());
    if (!tablePath.empty()) {
        std::ofstream out(tablePath);
        out << markdown;
        if (!out) std::fprintf(stderr, "hedgehop_bench: cannot write %s\n", tablePath.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
