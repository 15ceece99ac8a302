// Short headless runs give the same hash on every machine and every build that leaves play
// alone. They start in the run itself, so the menu's own flow does not move them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

namespace {

struct PinnedRun {
    int seed;
    int difficulty;
    const char* hash;
};

// Fifteen seconds of frames each, the bot flying from the first frame of the run.
constexpr int kFrames = 900;
constexpr PinnedRun kRuns[] = {
    {7, 0, "298fe0b956902a87"},
    {11, 1, "16ad3db3917bfdc4"},
    {3, 2, "c2b5ecfb86f5519b"},
    {7, 3, "75bd1eb84a0fa63e"},
};

TEST(PinnedRunHash, ShortRunsAtSeveralSeedsAndDifficulties) {
    for (const PinnedRun& run : kRuns) {
        testsupport::TempFolder profile("hedgehop-pinned-run");
        const std::string args = " --headless --bot --scene gameScene --frames " + std::to_string(kFrames) +
                                 " --seed " + std::to_string(run.seed) + " --difficulty " +
                                 std::to_string(run.difficulty) + " --profile " +
                                 testsupport::ShellQuoted(profile.Path());
        testsupport::ProcessRun r = testsupport::RunCommand(std::string(HEDGEHOP_GAME_EXE) + args + " 2>/dev/null");
        ASSERT_EQ(r.status, 0) << r.out;
        nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << r.out;
        const std::string hash = j["hash"];
        EXPECT_EQ(hash, run.hash)
            << "hedgehop" << args << " gave hash " << hash << ", pinned " << run.hash << ".\n"
            << "If your change is meant to change how a run plays (gameplay values, the world, the bot, what "
               "the hash covers), set the pin in tests/app/PinnedRunHashTest.cpp to the new hash and say in the "
               "commit message why the runs changed. If it is not, the change altered play by accident or "
               "broke determinism: find out which before touching the pin.";
    }
}

} // namespace
