#pragma once
// The resident memory of this process, for run summaries.
namespace app {

class ProcessMemory {
public:
    // Resident set size in kilobytes; -1 where the system does not say.
    static long ResidentKb();
};

} // namespace app
