/*
 * Checks the command-line parser inside the test process, without starting the game. Parse turns a
 * list of strings into the argc and argv form that ParseOptions takes; the tests then look at the
 * filled AppOptions or at the returned error text. The help text is held against its own list of
 * flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {
app::ParseResult Parse(std::vector<std::string> args, app::AppOptions& out) {
    args.insert(args.begin(), "hedgehop");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not grow or shrink between here and
    // the call.
    for (auto& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), out);
}
} // namespace

TEST(AppOptions, AcceptsEveryFlagAndRefusesBadValues) {
    app::AppOptions o;
    ASSERT_TRUE(Parse({"--headless", "--frames", "120", "--seed", "9", "--bot", "--profile", "/tmp/p", "--size",
                       "800x600", "--difficulty", "3", "--record-audio", "a.wav", "--scene", "menuScene", "--record-input", "in.rec"},
                      o)
                    .ok);
    EXPECT_TRUE(o.headless && o.bot);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.difficulty, 3);
    EXPECT_EQ(o.recordInputPath, "in.rec");
    // Replay needs its own options object and command line, because --bot together with
    // --replay-input is refused below.
    app::AppOptions replay;
    ASSERT_TRUE(Parse({"--headless", "--replay-input", "in.rec"}, replay).ok);
    EXPECT_EQ(replay.replayInputPath, "in.rec");

    struct Case {
        std::vector<std::string> args;
        const char* mention;
    } bad[] = {
        {{"--frobnicate"}, "unknown flag"},  {{"--frames"}, "--frames"},         {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},   {{"--seed", "abc"}, "--seed"},      {{"--size", "10x10"}, "--size"},
        {{"--size", "800"}, "--size"},       {{"--difficulty", "4"}, "--difficulty"}, {{"--profile", ""}, "--profile"},
        {{"--record-input"}, "--record-input"}, {{"--replay-input", ""}, "--replay-input"},
        {{"--bot", "--replay-input", "in.rec"}, "choose one"},
    };
    // Difficulty 3 parses above while 4 fails here, and 12x must fail although it begins with a
    // number. The error has to contain the expected words, so a refusal for another reason doesn't
    // count.
    for (const Case& c : bad) {
        app::AppOptions ignored;
        app::ParseResult r = Parse(c.args, ignored);
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_NE(r.error.find(c.mention), std::string::npos) << r.error;
    }
}

TEST(AppOptions, HelpListsEveryFlag) {
    const std::string help = app::UsageText();
    for (const char* flag : {"--headless", "--frames", "--seed", "--bot", "--profile", "--screenshot", "--size",
                             "--record-audio", "--difficulty", "--scene", "--record-input", "--replay-input", "--help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}
