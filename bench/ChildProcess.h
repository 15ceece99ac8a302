#pragma once
// Runs the game as its own process, the way a player starts it, and reports what the launcher
// sees: exit status, what it printed, wall time from spawn to exit, and its peak resident memory.
#include <string>
#include <vector>

namespace bench {

struct ChildResult {
    int status = -1; // exit status, or -1 when it could not start or was killed
    std::string out;
    double wallMs = 0;
    long peakResidentKb = 0;
};

// `args` excludes the program; `env` adds or replaces NAME=VALUE entries of this process's.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env = {});

// The game executable next to the benchmarks, and a fresh profile folder for one run.
std::string GameExecutable();
std::string FreshProfile(const std::string& name);

} // namespace bench
