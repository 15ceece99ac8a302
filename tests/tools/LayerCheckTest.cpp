/*
 * Runs the layer-checking shell script on a temporary copy of the source tree and judges it by
 * exit status and printed text. Working on a copy lets the test plant files without touching the
 * real sources. The untouched copy must pass first; then each bad file is planted, checked and
 * removed in turn, and allowed includes are tried last. All steps share that one copy, so a file
 * left behind would affect the steps after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

namespace fs = std::filesystem;
using testsupport::ShellQuoted;

namespace {
// Both paths are quoted separately, so a space in either does not split it. Sending stderr into
// stdout puts errors in the same captured text as normal output.
testsupport::ProcessRun CheckLayers(const std::string& srcFolder) {
    return testsupport::RunCommand(ShellQuoted(std::string(HEDGEHOP_SOURCE_DIR) + "/tools/check-layers.sh") + " " +
                                   ShellQuoted(srcFolder) + " 2>&1");
}
} // namespace

// A copy of the real sources passes; one bad include planted in it makes the check fail and
// name the file and line.
TEST(LayerCheck, PassesOnTheSourcesAndFailsOnAPlantedBadInclude) {
    testsupport::TempFolder root("hedgehop-layers");
    const fs::path copy = fs::path(root.Path()) / "src";
    fs::copy(fs::path(HEDGEHOP_SOURCE_DIR) / "src", copy, fs::copy_options::recursive);
    testsupport::ProcessRun clean = CheckLayers(copy.string());
    // Stops the test here, since a failure later would prove nothing if the unplanted copy already
    // failed.
    ASSERT_EQ(clean.status, 0) << clean.out;

    struct Case {
        const char* file; // planted into, under src/
        // Written as the second line of the file, after a marker comment, hence the ":2:" in the
        // expected messages.
        const char* line;
        const char* said; // part of the message
    };
    const Case cases[] = {
        {"engine/Planted.h", "#include \"game/core/Globals.h\"", "engine/Planted.h:2: engine may not include"},
        {"engine/core/Planted.cpp", "  #  include \"app/GameSession.h\"", "the app layer is above it"},
        {"game/Planted.h", "#include \"content/ContentRegistry.h\"", "game/Planted.h:2: game may not include"},
        {"content/Planted.cpp", "#include \"app/AppOptions.h\"", "content may not include"},
        {"game/Planted.cpp", "#include \"../engine/core/Log.h\"", "by a relative path"},
        {"tween/Planted.cpp", "#include \"engine/core/Log.h\"", "sits outside the layers"},
    };
    for (const Case& c : cases) {
        const fs::path planted = copy / c.file;
        fs::create_directories(planted.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the script reads it.
        std::ofstream(planted) << "// planted\n" << c.line << "\n";
        testsupport::ProcessRun run = CheckLayers(copy.string());
        EXPECT_EQ(run.status, 1) << c.file << "\n" << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.file << "\n" << run.out;
        // Without this, an earlier file would keep the status at 1 and hide a later case that goes
        // undetected.
        fs::remove(planted);
    }
    // Including downward, and the build's own configuration header, is fine.
    std::ofstream(copy / "app" / "Planted.cpp") << "#include \"content/ContentRegistry.h\"\n#include \"config/BuildConfig.h\"\n";
    EXPECT_EQ(CheckLayers(copy.string()).status, 0);
}
