/*
 * Gathers benchmark results as they are reported and renders them as one Markdown table of figures
 * against goals. ReportRuns() stores the runs, and Markdown() then walks the fixed list of rows,
 * looks up the run and counter for each through Find(), formats the figure and judges it. Runs
 * that no row claims are added after the rows. Call sites and notes that benchmarks left in
 * Findings follow the table, so they must be added before Markdown() is called.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

namespace bench {

// Static, so a benchmark can leave its findings without a handle on the reporter; they pile up for
// the life of the process.
std::vector<std::string> Findings::sites;
std::vector<std::string> Findings::notes;

std::string Findings::AllocationSiteLine(const std::string& run, long count, long frames, const std::string& where) {
    char head[96];
    // Only the head goes through the fixed buffer, where snprintf cuts a very long run name short;
    // the call stack is appended as a string and keeps its full length. Run "easy" with 12 in 600
    // frames gives "easy: 12 in 600 frames: " and then the site.
    std::snprintf(head, sizeof head, "%s: %ld in %ld frames: ", run.c_str(), count, frames);
    return head + where;
}

void Findings::AddNote(const std::string& note) {
    notes.push_back(note);
}

namespace {

// How a figure is held against its goal. Below is strict, AtMost and AtLeast accept the goal
// itself, and Info shows the figure without judging it.
enum class Want { Below, AtMost, AtLeast, Info };

// A figure of the table: which run and counter it reads (none: real time per iteration in ms),
// how it is shown and what it should be.
struct Row {
    // Compared by Matches(), so it may leave out what the library appends to the name after a
    // slash.
    const char* run;
    // Null means that the run's own time is the figure, taken by RealMs().
    const char* counter;
    const char* label;
    // Null and "" differ: null lets TimeText() pick the unit, while "" prints a bare number, as
    // for draw calls.
    const char* unit;
    // Not used when the unit is null, since TimeText() sets its own precision.
    int decimals;
    Want want;
    // In the unit of the raw value, which is milliseconds for a row without a counter.
    double goal;
    // Printed as it stands and not derived from `goal`, so the two have to be changed together: a
    // goal of 1000 in ms reads "< 1 s".
    const char* goalText;
};

// clang-format off
const Row kRows[] = {
    {"BM_GameSceneFrame/0", "meanMs", "Simulated game-scene frame, bot flying, easy: mean", "ms", 4, Want::Below, 0.2, "< 0.2 ms"},
    {"BM_GameSceneFrame/0", "p99Ms", "  same, 99th percentile", "ms", 4, Want::Info, 0, ""},
    {"BM_GameSceneFrame/3", "meanMs", "Simulated game-scene frame, bot flying, nightmare: mean", "ms", 4, Want::Below, 0.2, "< 0.2 ms"},
    {"BM_GameSceneFrame/3", "p99Ms", "  same, 99th percentile", "ms", 4, Want::Info, 0, ""},
    {"BM_AllocationsPerFrame/0", "allocsPerFrame", "Heap allocations per frame, steady play, easy", "", 3, Want::AtMost, 0, "0"},
    {"BM_AllocationsPerFrame/0", "framesAllocating", "  same, frames that allocate at all", "", 0, Want::Info, 0, ""},
    {"BM_AllocationsPerFrame/3", "allocsPerFrame", "Heap allocations per frame, steady play, nightmare", "", 3, Want::AtMost, 0, "0"},
    {"BM_AllocationsPerFrame/3", "framesAllocating", "  same, frames that allocate at all", "", 0, Want::Info, 0, ""},
    {"BM_AllocationsReviveVideo", "allocations", "Heap allocations over a free revive: its video, its end, back in flight", "", 0, Want::AtMost, 0, "0"},
    {"BM_AllocationsReviveVideo", "frames", "  same, frames measured", "", 0, Want::Info, 0, ""},
    {"BM_StartupHeadless", "firstMenuMs", "Process start to first menu frame, headless", "ms", 1, Want::Below, 1000, "< 1 s"},
    {"BM_StartupWindowed", "firstFrameMs", "Process start to first frame on screen, window", "ms", 1, Want::Below, 1000, "< 1 s"},
    {"BM_StartupWindowed", "firstMenuMs", "Process start to first menu frame, window (logo fade included)", "ms", 1, Want::Info, 0, ""},
    {"BM_StartupWindowed", "menuAfterLogoMs", "  same, beyond the logo's designed 2.5 s fade", "ms", 1, Want::Below, 1000, "< 1 s"},
    {"BM_RenderMenu", "fps", "Menu at 1280x720, 2 llvmpipe threads: frames per second", "fps", 1, Want::AtLeast, 60, ">= 60 fps"},
    {"BM_RenderMenu", "drawCalls", "  same, draw calls per frame", "", 0, Want::Below, 200, "< 200"},
    {"BM_RenderMenu", "triangles", "  same, triangles per frame", "", 0, Want::Info, 0, ""},
    {"BM_RenderGame", "fps", "Busy game scene at 1280x720, 2 llvmpipe threads: frames per second", "fps", 1, Want::AtLeast, 90, ">= 90 fps"},
    {"BM_RenderGame", "runs", "  same, runs measured, each in a fresh process (the median's figures shown)", "", 0, Want::Info, 0, ""},
    {"BM_RenderGame", "fpsSlowestRun", "  same, the slowest run", "fps", 1, Want::Info, 0, ""},
    {"BM_RenderGame", "fpsFastestRun", "  same, the fastest run", "fps", 1, Want::Info, 0, ""},
    {"BM_RenderGame", "cpuMs", "  same, processor time per frame, all threads", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "mainCpuMs", "  same, the main thread's share (vertices, set-up, game)", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "worstMs", "  same, worst frame", "ms", 1, Want::Below, 33, "< 33 ms"},
    {"BM_RenderGame", "slowFrames", "  same, share of frames over 16.7 ms", "", 3, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_clear", "  per pass, each waited for: clear", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_cull", "    culling, sorting, instance upload", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_opaque", "    opaque geometry", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_sky", "    sky", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_transparent", "    transparent geometry", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_effects", "    shadows, trails, particles", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_resolve", "    resolve and scaling blit", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_ui", "    UI", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "ms_swap", "    swap", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "uiQuads", "  same, UI quads", "", 0, Want::Info, 0, ""},
    {"BM_RenderGame", "uiCoverage", "  same, screenfuls of pixels under UI quads", "", 2, Want::Info, 0, ""},
    {"BM_RenderGame", "drawCalls", "  same, draw calls per frame", "", 0, Want::Below, 200, "< 200"},
    {"BM_RenderGame", "triangles", "  same, triangles per frame", "", 0, Want::Info, 0, ""},
    {"BM_RenderGamePreset/0", "fps", "  same scene, fast preset (half the particles, fog nearer): fps", "fps", 1, Want::Info, 0, ""},
    {"BM_RenderGamePreset/0", "ms_resolve", "    the scene stretched onto the window", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderGamePreset/2", "fps", "  same scene, best preset: fps", "fps", 1, Want::Info, 0, ""},
    {"BM_RenderGameLow", "fps", "  same scene, the game's Low graphics (no sky, shadow or trails): fps", "fps", 1, Want::Info, 0, ""},
    {"BM_SceneStretch/0", "ms", "A 0.75 scene stretched onto the 1280x720 window, 2 llvmpipe threads", "ms", 2, Want::Info, 0, ""},
    {"BM_SceneStretch/0", "cpuMs", "  same, processor time, all threads", "ms", 2, Want::Info, 0, ""},
    {"BM_SceneStretch/1", "ms", "  same by a scaling framebuffer blit", "ms", 2, Want::Info, 0, ""},
    {"BM_SceneStretch/1", "cpuMs", "    processor time, all threads", "ms", 2, Want::Info, 0, ""},
    {"BM_RenderReferenceScene/1", "fps", "Renderer's reference scene (20k triangles), game preset: fps", "fps", 1, Want::AtLeast, 60, ">= 60 fps"},
    {"BM_RenderReferenceScene/1", "drawCalls", "  same, draw calls per frame", "", 0, Want::Below, 200, "< 200"},
    {"BM_RenderReferenceScene/1", "triangles", "  same, triangles per frame", "", 0, Want::Info, 0, ""},
    {"BM_RenderReferenceScene/0", "fps", "  same scene, low preset: fps", "fps", 1, Want::Info, 0, ""},
    {"BM_RenderReferenceScene/2", "fps", "  same scene, high preset: fps", "fps", 1, Want::Info, 0, ""},
    {"BM_SynthesizeAllClipsOneThread", nullptr, "Synthesizing every sound and music loop, one thread", nullptr, 0, Want::Info, 0, ""},
    {"BM_MixBuffer48Voices", nullptr, "Mixing 48 voices into one 1024-frame buffer (21 ms of sound)", nullptr, 0, Want::Info, 0, ""},
    {"BM_BuildTerrainMeshes", nullptr, "Building every terrain piece's meshes (start-up)", nullptr, 0, Want::Info, 0, ""},
    {"BM_LayTerrainPiece", nullptr, "Laying the next terrain piece", nullptr, 0, Want::Info, 0, ""},
    {"BM_LayTerrainPiece", "allocsPerLay", "  same, heap allocations per piece laid", "", 2, Want::AtMost, 0, "0"},
    {"BM_CombatFrame", nullptr, "Combat systems alone: one frame of placing, flying and contacts", nullptr, 0, Want::Info, 0, ""},
    {"BM_CombatAllocationsPerFrame", "allocsPerFrame", "  same, heap allocations per frame", "", 3, Want::AtMost, 0, "0"},
    {"BM_TextLookup", nullptr, "Text lookup by key", nullptr, 0, Want::Info, 0, ""},
    {"BM_GroupedScoreIntoReusedText", nullptr, "Grouped score written into a reused label text", nullptr, 0, Want::Info, 0, ""},
    {"BM_MissionText", nullptr, "Filled mission text", nullptr, 0, Want::Info, 0, ""},
    {"BM_PeakResidentMemory", "peakMB", "Peak resident memory, 10-minute bot run, headless", "MB", 1, Want::Below, 60, "< 60 MB"},
    {"BM_PeakResidentMemoryWindowed", "peakMB", "Peak resident memory in a 1280x720 window, bot run with sound", "MB", 1, Want::Info, 0, ""},
    {"BM_PeakResidentMemoryWindowed", "bareMB", "  a bare SDL window with a GL ES context, same setup", "MB", 1, Want::Info, 0, ""},
    {"BM_PeakResidentMemoryWindowed", "overBareMB", "  the game above the bare window", "MB", 1, Want::Below, 60, "< 60 MB"},
    {"BM_FlushFullProfile", nullptr, "Write the full profile to storage (fsync, rename)", "ms", 2, Want::Below, 20, "< 20 ms"},
    {"BM_SaveAllGroups", nullptr, "  scramble every save group into the store", "ms", 3, Want::Info, 0, ""},
    {"BM_LoadAllGroups", nullptr, "  load every group, as at start-up", "ms", 3, Want::Below, 10, "< 10 ms"},
};
// clang-format on

bool Matches(const std::string& name, const char* prefix) {
    std::string p = prefix;
    // The slash keeps longer names apart: "BM_RenderGame" matches "BM_RenderGame/iterations:1" but
    // not "BM_RenderGamePreset/0", which goes on with a letter.
    return name == p || name.rfind(p + "/", 0) == 0;
}

std::string Number(double v, int decimals) {
    char buf[64];
    // Fixed notation rounds to the decimals asked for: 0.15236 with 4 gives "0.1524".
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

bool Met(Want want, double value, double goal) {
    switch (want) {
    case Want::Below:
        return value < goal;
    case Want::AtMost:
        return value <= goal;
    case Want::AtLeast:
        return value >= goal;
    case Want::Info:
        // Nothing to miss; Markdown() doesn't ask for these rows and leaves their mark at "-".
        return true;
    }
    return true;
}

double RealMs(const benchmark::BenchmarkReporter::Run& run) {
    // The adjusted time is per iteration in the run's own unit, and the multiplier is how many of
    // those units make a second. For 250 us that is 250 / 1000000 * 1000 = 0.25 ms.
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000.0;
}

// A time in the unit that shows it best.
std::string TimeText(const benchmark::BenchmarkReporter::Run& run) {
    // Going through milliseconds first makes the thresholds independent of the unit the benchmark
    // was registered with. 0.25 ms shows as "250.00 us" and 0.0004 ms as "400.0 ns".
    double ms = RealMs(run);
    if (ms >= 1) return Number(ms, 2) + " ms";
    if (ms >= 1e-3) return Number(ms * 1e3, 2) + " us";
    return Number(ms * 1e6, 1) + " ns";
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    // If the file can't be opened the first getline fails, and the fallback below is returned. The
    // same happens where no line starts with "model name".
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown processor";
}

std::string Today() {
    std::time_t now = std::time(nullptr);
    char buf[32];
    // gmtime and not localtime, because the format writes UTC as plain text. With a four-digit
    // year the result takes 20 characters, well inside the buffer.
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    return buf;
}

// One table row as finished text; Table() only measures and pads it.
struct Line {
    std::string label, figure, goal, met;
};

std::string Table(const std::vector<Line>& lines) {
    Line head{"Measure", "Figure", "Goal", "Met"};
    // Widths start from the headings, so a column is at least as wide as its title even when there
    // are no lines.
    size_t w[4] = {head.label.size(), head.figure.size(), head.goal.size(), head.met.size()};
    for (const Line& l : lines) {
        w[0] = std::max(w[0], l.label.size());
        w[1] = std::max(w[1], l.figure.size());
        w[2] = std::max(w[2], l.goal.size());
        w[3] = std::max(w[3], l.met.size());
    }
    auto cell = [](std::string& out, const std::string& s, size_t width) {
        out += ' ';
        out += s;
        // The subtraction is unsigned and relies on `width` being the widest text of the column; a
        // line left out of the measuring loop could make it wrap around.
        out.append(width - s.size(), ' ');
        out += " |";
    };
    auto row = [&](std::string& out, const Line& l) {
        out += '|';
        cell(out, l.label, w[0]);
        cell(out, l.figure, w[1]);
        cell(out, l.goal, w[2]);
        cell(out, l.met, w[3]);
        out += '\n';
    };
    std::string out;
    row(out, head);
    out += '|';
    for (size_t width : w) {
        // Two more than the width, for the space that cell() puts on either side of the text.
        out.append(width + 2, '-');
        out += '|';
    }
    out += '\n';
    for (const Line& l : lines)
        row(out, l);
    return out;
}

} // namespace

void BenchTable::ReportRuns(const std::vector<Run>& reports) {
    // The base class does the console output; without this call the run would go by unseen.
    ConsoleReporter::ReportRuns(reports);
    for (const Run& r : reports)
        if (r.run_type == Run::RT_Iteration) runs.push_back(r);
}

const BenchTable::Run* BenchTable::Find(const std::string& name) const {
    // The first match in reporting order wins, so with repetitions the table shows the first one.
    // The pointer leads into `runs` and is good only until another run is stored.
    for (const Run& r : runs)
        if (Matches(r.benchmark_name(), name.c_str())) return &r;
    return nullptr;
}

std::string BenchTable::Markdown(const std::string& commit) const {
    std::vector<Line> lines;
    for (const Row& row : kRows) {
        // What the row keeps when its benchmark was filtered out, or when it ran without setting
        // the counter.
        Line line{row.label, "not measured", row.goalText, "-"};
        if (const Run* run = Find(row.run)) {
            auto counter = run->counters.find(row.counter ? row.counter : "");
            // Tested before the value, since a failed run may carry no usable time or counters.
            // The message takes the figure's place and the mark stays "-".
            if (run->error_occurred) {
                line.figure = "failed: " + run->error_message;
            } else if (!row.counter || counter != run->counters.end()) {
                double value = row.counter ? counter->second.value : RealMs(*run);
                if (!row.unit) line.figure = TimeText(*run); // a time in the unit that suits it
                else line.figure = Number(value, row.decimals) + (*row.unit ? std::string(" ") + row.unit : "");
                // The unrounded value is judged, so the mark can look stricter than the figure:
                // 0.0004 allocations per frame prints as "0.000" and still misses a goal of at
                // most 0.
                if (row.want != Want::Info) line.met = Met(row.want, value, row.goal) ? "yes" : "NO";
            }
        }
        lines.push_back(line);
    }
    // Benchmarks the table has no row for still show: their time and counters.
    for (const Run& run : runs) {
        // Uses the same match as Find(), so a second run of a listed benchmark counts as known and
        // isn't shown again down here.
        bool known = false;
        for (const Row& row : kRows)
            known |= Matches(run.benchmark_name(), row.run);
        if (known) continue;
        Line line{run.benchmark_name(),
                  run.error_occurred ? "failed: " + run.error_message : TimeText(run), "",
                  "-"};
        // Appended to the time, giving for instance "1.50 ms, shells 12.00".
        for (const auto& [name, counter] : run.counters)
            line.figure += ", " + name + " " + Number(counter.value, 2);
        lines.push_back(line);
    }

    // llvmpipe reads its thread count from this variable, so render figures can only be compared
    // between runs that had the same setting.
    const char* lpThreads = std::getenv("LP_NUM_THREADS");
    std::string out = "Measured " + Today() + " on " + std::to_string(std::thread::hardware_concurrency()) +
                      " cores (" + CpuModel() + "), Release build" +
                      (commit.empty() ? "" : ", commit " + commit) +
                      "; llvmpipe with LP_NUM_THREADS=" + (lpThreads ? lpThreads : "unset") + ".\n\n";
    // The heading above ends with an empty line, which Markdown needs to see the table as a block
    // of its own.
    out += Table(lines);
    // Left out when empty, so a run in which nothing was found ends with the table.
    if (!Findings::AllocationSites().empty()) {
        out += "\nCall sites that allocate in steady play (innermost game frame first):\n\n";
        for (const std::string& s : Findings::AllocationSites())
            out += "- " + s + "\n";
    }
    if (!Findings::Notes().empty()) {
        out += "\nNotes:\n\n";
        for (const std::string& s : Findings::Notes())
            out += "- " + s + "\n";
    }
    return out;
}

} // namespace bench
