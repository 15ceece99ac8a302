#pragma once
// Collects every benchmark's result while the console shows them, then sets the figures that
// matter for a phone game beside their goals in one table (plain text and Markdown alike).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// What a benchmark found beyond its counters, for the notes under the table.
class Findings {
public:
    static std::string AllocationSiteLine(const std::string& run, long count, long frames, const std::string& where);
    static void AddAllocationSiteLine(const std::string& line) { sites.push_back(line); }
    static void AddNote(const std::string& note);
    static const std::vector<std::string>& AllocationSites() { return sites; }
    static const std::vector<std::string>& Notes() { return notes; }

private:
    static std::vector<std::string> sites;
    static std::vector<std::string> notes;
};

class BenchTable : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    // The table with a heading that names the machine, the date and the commit.
    std::string Markdown(const std::string& commit) const;

private:
    const Run* Find(const std::string& name) const;
    std::vector<Run> runs;
};

} // namespace bench
