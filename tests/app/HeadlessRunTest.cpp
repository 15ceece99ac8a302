/*
 * Starts the built game and its prefs tool as child processes and judges them by exit status and
 * printed output. RunGame launches the game with its error stream discarded, Summary parses what
 * is left as JSON, and FreshProfile gives a run a profile path with nothing stored under it. The
 * tests cover the bot's path through the scenes, repeatable hashes, bad flags and progress over a
 * long run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "helpers/ProcessRun.h"

namespace {
using GameRun = testsupport::ProcessRun;

GameRun RunGame(const std::string& args) {
    return testsupport::RunCommand(std::string(HEDGEHOP_GAME_EXE) + " " + args + " 2>/dev/null");
}

// Deletes what an earlier test run left and returns the path without recreating the folder.
std::string FreshProfile(const std::string& name) {
    auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

nlohmann::json Summary(const GameRun& r) { return nlohmann::json::parse(r.out, nullptr, false); }
} // namespace

TEST(HeadlessRun, BotGoesThroughEverySceneToGameOverAndBothWaysOut) {
    // Hard difficulty, so the bot meets game over several times within the frame budget.
    GameRun r = RunGame("--headless --bot --difficulty 2 --frames 20000 --seed 3 --profile " + FreshProfile("flow"));
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = Summary(r);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    for (const char* key : {"frames", "gameTime", "scene", "gameState", "score", "distance", "coins", "alive", "hash"})
        EXPECT_TRUE(j.contains(key)) << key;
    std::vector<std::string> scenes = j["scenes"];
    // Takes at most seven names, so a run that ended early fails the comparison instead of reading
    // past the end.
    std::vector<std::string> start(scenes.begin(), scenes.begin() + std::min<size_t>(scenes.size(), 7));
    EXPECT_EQ(start, (std::vector<std::string>{"logoScene", "loadingScene", "mainScene", "loadingScene", "menuScene",
                                               "loadingScene", "gameScene"}));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "mainScene"), 1);
    // One game over has to lead to a restart and another to a trip home, hence at least two.
    // menuScene then appears once on the way in and again after the trip home.
    EXPECT_GE(j["gameOvers"].get<int>(), 2);
    EXPECT_GE(j["restarts"].get<int>(), 1);
    EXPECT_GE(j["homeVisits"].get<int>(), 1);
    EXPECT_GE(std::count(scenes.begin(), scenes.end(), "menuScene"), 2);
}

// Separate empty profiles keep anything saved by one run from affecting the hash of another.
TEST(HeadlessRun, SameSeedSameHashOtherSeedOther) {
    std::string a = Summary(RunGame("--headless --bot --frames 2500 --seed 11 --profile " + FreshProfile("d1")))["hash"];
    std::string b = Summary(RunGame("--headless --bot --frames 2500 --seed 11 --profile " + FreshProfile("d2")))["hash"];
    std::string c = Summary(RunGame("--headless --bot --frames 2500 --seed 12 --profile " + FreshProfile("d3")))["hash"];
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(HeadlessRun, BadFlagsExitWithStatusTwo) {
    EXPECT_EQ(RunGame("--headless --frames nope").status, 2);
    EXPECT_EQ(RunGame("--no-such-flag").status, 2);
    GameRun help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

// Ten minutes of the bot from a new profile at the easiest difficulty complete missions, gain a
// level, and the profile holds the slots the run ended with.
TEST(HeadlessRun, TenMinutesFromANewProfileCompleteMissionsAndGainALevel) {
    const std::string profile = FreshProfile("ten-minutes");
    GameRun r = RunGame("--headless --bot --frames 36000 --seed 7 --difficulty 0 --profile " + profile);
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = Summary(r);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    const nlohmann::json& m = j["missions"];
    for (const char* key : {"completed", "active", "experience", "level", "rank", "dailyRewardsPaid"})
        EXPECT_TRUE(m.contains(key)) << key;
    EXPECT_GE(m["completed"].get<int>(), 3) << m.dump();
    EXPECT_GE(m["level"].get<int>(), 2) << m.dump();
    // Integer division: level 2 gives rank 0, levels 3 to 5 give rank 1.
    EXPECT_EQ(m["rank"].get<int>(), (m["level"].get<int>()) / 3) << "a rank every third level";
    GameRun prefs = testsupport::RunCommand(std::string(HEDGEHOP_PREFS_EXE) + " missions " + profile + " 2>/dev/null");
    ASSERT_EQ(prefs.status, 0);
    const std::vector<int> active = m["active"];
    // The JSON array counts slots from 0 and the tool's printout from 1: active[0] equal to 7
    // looks for slot 1 with index 7. The closing tab keeps index 7 from matching 70.
    for (size_t slot = 0; slot < active.size(); ++slot)
        EXPECT_NE(prefs.out.find("slot " + std::to_string(slot + 1) + "\tindex " + std::to_string(active[slot]) + "\t"),
                  std::string::npos)
            << prefs.out;
}
