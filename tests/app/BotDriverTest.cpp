#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "game/core/Globals.h"

namespace {
app::AppOptions BotOptions(const char* profile) {
    app::AppOptions o;
    o.headless = true;
    o.bot = true;
    o.seed = 4;
    o.profileDir = (std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / profile).string();
    std::filesystem::remove_all(o.profileDir);
    return o;
}

// Plays until the scene is `scene` with a run in progress, at most `limit` frames.
bool PlayUntilRun(app::GameSession& s, long limit) {
    for (long i = 0; i < limit; ++i) {
        s.Frame(app::kHeadlessFrameTime);
        if (s.World().ActiveSceneName() == "gameScene" && s.World().PendingSceneName().empty() &&
            game::Globals::gameState == game::GameState::Playing && game::Globals::selectedPlane.isAlive)
            return true;
    }
    return false;
}
} // namespace

// The bot gets everywhere by tapping the real buttons: the terms, Play, and at game over the
// popup's restart, then its home button.
TEST(BotDriver, TapsThroughTermsMenuAndBothWaysOutOfGameOver) {
    app::GameSession session(BotOptions("bot-taps"));
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(PlayUntilRun(session, 2000));
    for (int death = 0; death < 2; ++death) {
        game::Globals::selectedPlane.isAlive = false;
        for (int i = 0; i < 400 && session.World().ActiveSceneName() == "gameScene"; ++i)
            session.Frame(app::kHeadlessFrameTime);
        ASSERT_TRUE(PlayUntilRun(session, 2000)) << "death " << death;
    }
    nlohmann::json j = nlohmann::json::parse(session.SummaryJson());
    EXPECT_EQ(j["restarts"], 1);
    EXPECT_EQ(j["homeVisits"], 1);
    std::vector<std::string> scenes = j["scenes"];
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "menuScene"), 2);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "gameScene"), 3);
}
