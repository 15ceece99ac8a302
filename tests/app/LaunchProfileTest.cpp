#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

std::string Shell(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    int rc = pclose(p);
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

std::string Prefs(const std::string& args) { return Shell(std::string(HEDGEHOP_PREFS_EXE) + " " + args); }

// A profile well into play: coins and a best score, a daily mission on its fourth day and
// waiting for a far-off next time, the terms agreed, and the other language chosen.
struct StoredValue {
    const char* name;
    const char* value;
};
const StoredValue kProfile[] = {
    {"totalCoins", "335"},
    {"localMaxScore", "2869"},
    {"daily_currentDay", "4"},
    {"daily_isActive", "False"},
    {"daily_timeForNextMission", "\"2099-01-02 03:00:00\""},
    {"hasAgreedTerms", "True"},
    {"language", "Turkish"},
};

} // namespace

// Whatever scene a launch starts in, the profile is loaded before the first save: the runs'
// game overs, restarts and trips home write back what was stored plus what was earned, less what
// was spent.
TEST(LaunchProfile, EveryStartSceneKeepsTheStoredProfile) {
    for (const char* scene : {"logoScene", "mainScene", "menuScene", "gameScene"}) {
        SCOPED_TRACE(scene);
        auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / (std::string("launch-") + scene);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const StoredValue& v : kProfile)
            Prefs("set " + dir.string() + " " + v.name + " " + v.value);
        ASSERT_EQ(Prefs("get " + dir.string() + " totalCoins"), "335");

        int status = -1;
        std::string out = Shell(std::string(HEDGEHOP_GAME_EXE) + " --headless --bot --difficulty 3 --frames 5000 --seed 5" +
                                  " --scene " + scene + " --profile " + dir.string(),
                              &status);
        ASSERT_EQ(status, 0) << out;
        nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << out;
        ASSERT_GE(j["restarts"].get<int>() + j["homeVisits"].get<int>(), 1) << "no run ended in a save";

        // The bot may spend at a run's start offers; what it spent is in the summary.
        int spent = 0;
        for (const auto& offer : j["offers"].items())
            if (offer.value().is_object()) spent += offer.value()["coins"].get<int>();
        EXPECT_GE(std::stoi(Prefs("get " + dir.string() + " totalCoins")), 335 - spent);
        EXPECT_GE(std::stoi(Prefs("get " + dir.string() + " localMaxScore")), 2869);
        EXPECT_EQ(Prefs("get " + dir.string() + " daily_currentDay"), "4");
        EXPECT_EQ(Prefs("get " + dir.string() + " daily_isActive"), "False");
        EXPECT_EQ(Prefs("get " + dir.string() + " daily_timeForNextMission"), "2099-01-02 03:00:00");
        EXPECT_EQ(Prefs("get " + dir.string() + " language"), "Turkish");
    }
}
