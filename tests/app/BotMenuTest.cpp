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

// The bot spends in the garage as a sensible player would: the repair first, then the cheapest
// upgrade it can pay (the first plane's stats to their top), then the next plane once it can
// afford one. The summary's garage block lists each purchase and the coins spent; with one seed
// the lists are pinned.
TEST(BotMenu, SpendsCoinsInTheGarageRepairFirstThenUpgradesThenThePlane) {
    auto upgrades = [](int n) { return std::vector<std::string>(static_cast<size_t>(n), "upgrade"); };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        std::vector<std::string> prefs;
        std::vector<std::string> bought;
        int coinsSpent;
        const char* coinsLeft;
    } cases[] = {
        {"damaged armor", {"totalCoins 12000", "planeCurrentArmor0 20"}, join({"repair"}, upgrades(12)), 11506, "494"},
        {"the first plane to its top, then the second", {"totalCoins 48000"},
         join(join(upgrades(20), {"plane 1"}), upgrades(1)), 48000, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder profile("bot-garage");
        const std::string p = testsupport::ShellQuoted(profile.Path());
        const std::string prefs = std::string(HEDGEHOP_PREFS_EXE) + " ";
        for (const std::string& kv : c.prefs) testsupport::RunCommand(prefs + "set " + p + " " + kv + " >/dev/null");
        testsupport::ProcessRun r = testsupport::RunCommand(std::string(HEDGEHOP_GAME_EXE) +
                                                            " --headless --bot --frames 1500 --seed 7 --profile " + p +
                                                            " 2>/dev/null");
        ASSERT_EQ(r.status, 0);
        nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << r.out;
        EXPECT_EQ(j["garage"]["bought"], c.bought);
        EXPECT_EQ(j["garage"]["coinsSpent"], c.coinsSpent);
        EXPECT_EQ(testsupport::RunCommand(prefs + "get " + p + " totalCoins").out, std::string(c.coinsLeft) + "\n");
    }
}

} // namespace
