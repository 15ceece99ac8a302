// Files a run writes on request (an audio or input recording, a screenshot, the sound clips) are
// either written whole or not at all: a write that fails (a full disk, /dev/full, a size limit)
// leaves no cut-off file, says so in one line and ends the program with a failure status.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

namespace {

using testsupport::ShellQuoted;

// Runs `command` under a file-size limit of `blocks` 512-byte blocks (0: none), as a nearly full
// disk would stop it; gives what it printed on its error stream.
testsupport::ProcessRun RunLimited(const std::string& command, int blocks) {
    std::string limit = blocks > 0 ? "trap '' XFSZ; ulimit -f " + std::to_string(blocks) + "; " : "";
    return testsupport::RunCommand("sh -c " + ShellQuoted(limit + "exec " + command + " 2>&1 >/dev/null"));
}

int LinesWith(const std::string& text, const std::string& word) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(word) != std::string::npos ? 1 : 0;
    return n;
}

TEST(OutputFiles, AFailedWriteLeavesNoFileOneLineAndAFailureStatus) {
    testsupport::TempFolder folder("hedgehop-outputs");
    const std::string game = HEDGEHOP_GAME_EXE;
    const std::string run = game + " --headless --bot --frames 300 --profile " + ShellQuoted(folder.File("profile"));
    const std::string window = "env SDL_VIDEODRIVER=offscreen " + game + " --frames 3 --size 320x180 --profile " +
                               ShellQuoted(folder.File("profile"));
    struct Case {
        const char* what;
        std::string command;
        std::string file; // what must not be left behind ("" for /dev/full)
        int blocks;
        int status;
    } cases[] = {
        {"audio recording on a full device", run + " --record-audio /dev/full", "", 0, 1},
        {"audio recording cut short", run + " --record-audio " + folder.File("a.wav"), folder.File("a.wav"), 64, 1},
        {"input recording on a full device", run + " --record-input /dev/full", "", 0, 1},
        {"screenshot on a full device", window + " --screenshot /dev/full", "", 0, 4},
        {"screenshot cut short", window + " --screenshot " + folder.File("s.png"), folder.File("s.png"), 8, 4},
        {"sound clips cut short", std::string(HEDGEHOP_SOUNDS_EXE) + " " + ShellQuoted(folder.Path()),
         folder.File("Swoosh1.wav"), 16, 1},
    };
    for (const Case& c : cases) {
        testsupport::ProcessRun r = RunLimited(c.command, c.blocks);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out;
        EXPECT_EQ(LinesWith(r.out, c.file.empty() ? "/dev/full" : c.file), 1) << c.what << "\n" << r.out;
        if (!c.file.empty()) {
            EXPECT_FALSE(std::filesystem::exists(c.file)) << c.what << ": a cut-off file is left";
        }
    }
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device is never removed";
}

} // namespace
