#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "app/UiScript.h"

namespace {

TEST(UiScript, ReadsCommandsAndSkipsComments) {
    app::UiScript s;
    s.Parse("# a comment\n\n  tap Accept & Play  \ntap #btnPlay\nwait-for Play 20 # then fly\r\nquit\n");
    ASSERT_EQ(s.Lines().size(), 4u);
    struct Case {
        int number;
        const char* command;
        const char* rest;
        size_t words;
    } cases[] = {{3, "tap", "Accept & Play", 3},
                 {4, "tap", "#btnPlay", 1},
                 {5, "wait-for", "Play 20", 2},
                 {6, "quit", "", 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const app::UiScriptLine& l = s.Lines()[i];
        EXPECT_EQ(l.number, cases[i].number);
        EXPECT_EQ(l.command, cases[i].command);
        EXPECT_EQ(l.rest, cases[i].rest);
        EXPECT_EQ(l.words.size(), cases[i].words);
    }
}

struct ScriptRun {
    int status = -1;
    nlohmann::json summary;
    std::string errors;
};

// Scripts' texts that stand for a folder (it opens like a file and reads as nothing) and for a
// FIFO (opening it waits for a writer that never comes) in the script's place.
const char* const kAFolder = "<a folder>";
const char* const kAFifo = "<a fifo>";

// In a window the game draws offscreen (no display needed); a hang ends at the time-out, which
// shows as a wrong status. No text: there is no script file.
ScriptRun RunScript(const std::string& name, const char* text, bool windowed = false) {
    auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / ("ui-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string script = (dir / "script.ui").string(), err = (dir / "stderr.txt").string();
    if (text == kAFolder) std::filesystem::create_directories(script);
    else if (text == kAFifo) mkfifo(script.c_str(), 0600);
    else if (text) std::ofstream(script) << text;
    const std::string how = windowed ? " --size 480x270" : " --headless";
    const std::string env = windowed ? "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 " : "timeout 60 ";
    std::string cmd = env + std::string(HEDGEHOP_GAME_EXE) + how + " --ui-script " + script + " --profile " +
                      (dir / "profile").string() + " 2>" + err;
    ScriptRun r;
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf{};
        while (fgets(buf.data(), buf.size(), p))
            out += buf.data();
        int status = pclose(p);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    r.summary = nlohmann::json::parse(out, nullptr, false);
    std::ifstream e(err);
    r.errors.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

// Each script runs in a process of its own, from the first screen a new player sees.
TEST(UiScript, PassesOrStopsAtTheLineThatFails) {
    struct Case {
        const char* name;
        const char* text;
        int status;
        int failedLine;        // 0: passes
        const char* errorPart; // in stderr
    } cases[] = {
        {"passes", "wait 0.5\nexpect HEDGEHOP\nexpect-not Garage\nwait-for Accept & Play 2\nquit\n", 0, 0,
         ""},
        {"taps", "tap Accept & Play\nwait-for Best 20\nexpect-not Accept & Play\n", 0, 0, ""},
        {"keys-clock-bot", "hold left 0.3\nkey fire\nclock +24\nclock -1\nbot on\nbot off\nquit\n", 0, 0, ""},
        {"game-quits", "tap Accept & Play\nwait-for Quit 20\ntap Quit\ntap #btnMessageBoxOK\n", 0, 0, ""},
        {"quit-too-soon", "tap Accept & Play\nwait-for Quit 20\ntap Quit\ntap #btnMessageBoxOK\nwait 1\n", 1,
         4, "the game quit before the script's end"},
        {"missing-text", "# first\n\nwait 0.2\nexpect Nowhere\nquit\n", 1, 4, "\"Nowhere\" is not on screen"},
        {"shown-text", "wait 0.2\nexpect-not HEDGEHOP\n", 1, 2, "\"HEDGEHOP\" is on screen"},
        {"times-out", "wait-for Nowhere 0.5\n", 1, 1, "did not show within 0.5 s"},
        {"no-button", "tap HEDGEHOP\n", 1, 1, "no button shows \"HEDGEHOP\""},
        {"no-name", "tap #btnNowhere\n", 1, 1, "no button named \"btnNowhere\""},
        {"unknown-command", "wait 1\nfly away\n", 1, -1, ":2: unknown command \"fly\""},
        {"bad-key", "key sideways\n", 1, -1, ":1: \"sideways\" is not a key"},
        {"bad-seconds", "hold left soon\n", 1, -1, ":1: \"soon\" is not a number of seconds"},
        {"bad-words", "wait\n", 1, -1, ":1: expected \"wait SECONDS\""},
        {"enabled-button", "expect-disabled Accept & Play\n", 1, 1, "\"btnTermsStart\" is enabled"},
        {"not-opened", "wait 0.2\nexpect-opened facebook\n", 1, 2, "was not opened"},
        {"unknown-link", "expect-opened nowhere\n", 1, -1, ":1: unknown link \"nowhere\""},
        {"dates", "date 2026-12-05\ndate 2028-02-29 23:59\nquit\n", 0, 0, ""},
        {"bad-day", "date 2026-02-29\n", 1, -1, ":1: \"2026-02-29\" is not a date"},
        {"bad-time", "date 2026-12-05 24:00\n", 1, -1, ":1: \"2026-12-05 24:00\" is not a date"},
        {"wait-too-long", "wait 0.2\nwait 86400\n", 1, -1, ":2: \"86400\" seconds is longer than a script may wait"},
        {"wait-for-too-long", "wait-for Accept & Play 7200\n", 1, -1, ":1: \"7200\" seconds is longer"},
        {"hold-too-long", "hold left 1e9\n", 1, -1, ":1: \"1e9\" seconds is longer"},
        {"missing-file", nullptr, 1, -1, "cannot read the UI script"},
        {"no-commands", "# only a comment\n\n", 1, -1, "has no commands"},
        {"a-folder", kAFolder, 1, -1, "is not a regular file"},
        {"a-fifo", kAFifo, 1, -1, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRun r = RunScript(c.name, c.text);
        EXPECT_EQ(r.status, c.status) << r.errors;
        EXPECT_NE(r.errors.find(c.errorPart), std::string::npos) << r.errors;
        if (c.failedLine < 0) continue; // refused before the game starts: no summary
        ASSERT_FALSE(r.summary.is_discarded()) << r.errors;
        const nlohmann::json& s = r.summary["script"];
        EXPECT_EQ(s["result"], c.failedLine ? "failed" : "passed");
        if (c.failedLine) {
            EXPECT_EQ(s["failedLine"], c.failedLine);
            EXPECT_NE(r.errors.find("texts on screen:"), std::string::npos);
            EXPECT_FALSE(s["textsOnScreen"].empty());
            // The game ends at the failing line rather than playing on to the script's frame limit.
            EXPECT_LT(r.summary["frames"].get<long>(), 60 * 30);
        }
    }
}

// In a window a script ends the game as it does headless: a failing line stops it with the
// same report and status 1, a passing script with 0; none is left running.
TEST(UiScript, InAWindowAFailingLineEndsTheGame) {
    struct Case {
        const char* name;
        const char* text;
        int status;
        const char* errorPart;
    } cases[] = {
        {"window-passes", "wait-for Accept & Play 5\nquit\n", 0, ""},
        {"window-missing-text", "wait 0.2\nexpect Nowhere\n", 1, ":2: expect Nowhere: \"Nowhere\" is not on screen"},
        {"window-times-out", "wait-for Nowhere 0.5\n", 1, ":1: wait-for Nowhere 0.5: \"Nowhere\" did not show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRun r = RunScript(c.name, c.text, true);
        EXPECT_EQ(r.status, c.status) << r.errors;
        EXPECT_NE(r.errors.find(c.errorPart), std::string::npos) << r.errors;
        ASSERT_FALSE(r.summary.is_discarded()) << r.errors;
        EXPECT_EQ(r.summary["script"]["result"], c.status ? "failed" : "passed");
    }
}

} // namespace
