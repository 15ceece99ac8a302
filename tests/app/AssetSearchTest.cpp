/*
 * Runs copies of the game executable as child processes and reads the JSON summary each prints, to
 * see where assets are looked for. One temporary folder holds a copy with assets beside it, a copy
 * without and an empty working folder. Each table row adds an environment setting, a flag or
 * nothing to the same shell command. The text tables and the font flag in the summary tell whether
 * the lookup succeeded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

namespace fs = std::filesystem;
using testsupport::ShellQuoted;

// The game, copied away from the build, started from yet another folder: it finds its texts
// and font beside itself, through the flag or the environment, and without them it still runs
// on its fallbacks.
TEST(AssetSearch, TheGameFindsItsTextsFromAnyWorkingFolder) {
    testsupport::TempFolder root("hedgehop-elsewhere");
    const fs::path base = root.Path();
    const std::string buildAssets = std::string(HEDGEHOP_BINARY_DIR) + "/assets";
    fs::create_directories(base / "with" / "assets");
    fs::create_directories(base / "bare");
    // Stays empty: it is the working folder of each run and, in the last case, the folder that
    // --assets names.
    fs::create_directories(base / "cwd");
    fs::copy(buildAssets, base / "with" / "assets", fs::copy_options::recursive);
    fs::copy_file(HEDGEHOP_GAME_EXE, base / "with" / "hedgehop");
    fs::copy_file(HEDGEHOP_GAME_EXE, base / "bare" / "hedgehop");
    fs::permissions(base / "with" / "hedgehop", fs::perms::owner_exec, fs::perm_options::add);
    fs::permissions(base / "bare" / "hedgehop", fs::perms::owner_exec, fs::perm_options::add);

    struct Case {
        const char* name;
        const char* folder; // where the copied game is
        std::string env;    // prepended to the command
        std::string flags;
        bool found;
    };
    const Case cases[] = {
        {"assets beside the game", "with", "", "", true},
        {"no assets anywhere", "bare", "", "", false},
        {"the flag", "bare", "", "--assets " + ShellQuoted(buildAssets), true},
        {"the environment", "bare", "HEDGEHOP_ASSETS=" + ShellQuoted(buildAssets) + " ", "", true},
        {"a flag naming an empty folder falls through", "with", "", "--assets " + ShellQuoted(root.File("cwd")), true},
    };
    for (const Case& c : cases) {
        const std::string profile = root.File(std::string("profile-") + c.folder);
        // env -u drops a value inherited from the test's own environment; c.env, when set, then
        // assigns a new one ahead of the program path, so the table row alone decides what the
        // game sees.
        const std::string command = "cd " + ShellQuoted(root.File("cwd")) + " && env -u HEDGEHOP_ASSETS " + c.env +
                                    ShellQuoted((base / c.folder / "hedgehop").string()) +
                                    " --headless --frames 30 --profile " + ShellQuoted(profile) + " " + c.flags +
                                    " 2>/dev/null";
        testsupport::ProcessRun run = testsupport::RunCommand(command);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;
        // With exceptions turned off, output that isn't JSON gives a discarded value, so the check
        // below can print that output instead of the parse throwing.
        nlohmann::json summary = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_FALSE(summary.is_discarded()) << c.name << "\n" << run.out;
        const std::vector<std::string> tables = summary["textTables"];
        const std::vector<std::string> want = c.found ? std::vector<std::string>{"English", "Turkish"}
                                                       : std::vector<std::string>{};
        EXPECT_EQ(tables, want) << c.name;
        EXPECT_EQ(summary["fontLoaded"].get<bool>(), c.found) << c.name;
    }
}
