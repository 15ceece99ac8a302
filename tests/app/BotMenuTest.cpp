#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

namespace {

// The bot starts each run through the real menu and picks the difficulty of the command line
// there, whatever the new player's rank; the summary lists the menu states it passed.
TEST(BotMenu, PicksTheCommandLineDifficultyInTheMenu) {
    struct Case {
        const char* flag;
        int difficulty;
    } cases[] = {{"", 0}, {"--difficulty 3", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        testsupport::TempFolder profile("bot-menu");
        testsupport::ProcessRun r = testsupport::RunCommand(
            std::string(HEDGEHOP_GAME_EXE) + " --headless --bot --frames 900 " + c.flag + " --profile " +
            testsupport::ShellQuoted(profile.Path()) + " 2>/dev/null");
        ASSERT_EQ(r.status, 0);
        nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << r.out;
        EXPECT_EQ(j["menu"]["states"], (std::vector<std::string>{"MainMenu", "GarageMenu", "DifficultyMenu"}));
        EXPECT_EQ(j["scene"], "gameScene");
        EXPECT_EQ(j["difficulty"], c.difficulty);
    }
}

} // namespace
