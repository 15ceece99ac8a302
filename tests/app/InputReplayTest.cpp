/*
 * Records the input of bot runs to a file, plays it back without the bot and compares the two
 * summaries. Game runs the executable and returns its exit status with the parsed JSON, and Fresh
 * clears the paths used for recordings and profiles. The recording run must finish before its
 * playback starts, and both take the same seed and difficulty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "helpers/ProcessRun.h"

namespace {
struct GameRun {
    int status = -1;
    nlohmann::json summary;
};

GameRun Game(const std::string& args) {
    testsupport::ProcessRun run = testsupport::RunCommand(std::string(HEDGEHOP_GAME_EXE) + " " + args + " 2>/dev/null");
    return {run.status, nlohmann::json::parse(run.out, nullptr, false)};
}

// Creates the parent folder but not the path itself, so one helper serves for a recording about to
// be written, a new profile and a file that must be absent.
std::string Fresh(const std::string& name) {
    auto path = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-replay" / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}
} // namespace

// The bot's flight, recorded, played back with no bot: the same run, hash for hash, at the
// easiest and the hardest difficulty.
TEST(InputReplay, ReplayedBotFlightMatchesHashForHash) {
    std::string rec = Fresh("flight.rec");
    for (int difficulty : {0, 3}) {
        SCOPED_TRACE(difficulty);
        std::string common =
            " --headless --scene gameScene --seed 21 --difficulty " + std::to_string(difficulty);
        GameRun recorded = Game(common + " --bot --frames 1500 --record-input " + rec + " --profile " +
                                Fresh("rec-profile"));
        // No --frames is passed here: the 1500 frames checked below have to come from the
        // recording.
        GameRun replayed = Game(common + " --replay-input " + rec + " --profile " + Fresh("replay-profile"));
        ASSERT_EQ(recorded.status, 0);
        ASSERT_EQ(replayed.status, 0);
        ASSERT_FALSE(recorded.summary.is_discarded());
        EXPECT_EQ(replayed.summary["frames"], 1500);
        EXPECT_EQ(replayed.summary["hash"], recorded.summary["hash"]);
        // The common arguments already carry --seed 21, and the later --seed 22 has to take its
        // place. The same taps under another seed must give another hash, which shows that the
        // equality above isn't met by a constant.
        GameRun other =
            Game(common + " --replay-input " + rec + " --seed 22 --profile " + Fresh("other-profile"));
        EXPECT_NE(other.summary["hash"], recorded.summary["hash"]);
    }
}

// From the first launch: the terms, the menu, runs that end in game over and both ways out of
// it (a restart, a trip home), all through recorded taps.
TEST(InputReplay, ReplayedBotLaunchMatchesHashForHash) {
    std::string rec = Fresh("launch.rec");
    std::string common = " --headless --seed 8 --difficulty 3 --frames 8000";
    GameRun recorded = Game(common + " --bot --record-input " + rec + " --profile " + Fresh("launch-rec"));
    GameRun replayed = Game(common + " --replay-input " + rec + " --profile " + Fresh("launch-replay"));
    ASSERT_FALSE(recorded.summary.is_discarded());
    ASSERT_FALSE(replayed.summary.is_discarded());
    EXPECT_GE(recorded.summary["restarts"].get<int>(), 1);
    EXPECT_GE(recorded.summary["homeVisits"].get<int>(), 1);
    EXPECT_EQ(replayed.summary["scenes"], recorded.summary["scenes"]);
    EXPECT_EQ(replayed.summary["hash"], recorded.summary["hash"]);
}

// An unusable recording ends with status 1, unlike the 2 that HeadlessRun expects for bad flags.
TEST(InputReplay, MissingOrForeignRecordingIsRefused) {
    EXPECT_EQ(Game("--headless --replay-input " + Fresh("none.rec")).status, 1);
    std::string foreign = Fresh("foreign.rec");
    std::FILE* f = std::fopen(foreign.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a recording at all", f);
    std::fclose(f);
    EXPECT_EQ(Game("--headless --replay-input " + foreign).status, 1);
}
