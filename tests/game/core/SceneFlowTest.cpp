/*
 * Runs whole game sessions without a window, frame by frame, and checks the order of scenes and
 * what happens on the way. What must last from one start to the next, the accepted terms and the
 * last hint, travels through the profile directory, so tests of later starts open several sessions
 * on one profile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/ui/UISystem.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemPoolManager.h"
#include "game/core/Globals.h"
#include "game/core/LogoManager.h"
#include "game/core/MainManager.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

app::AppOptions Options(const std::string& profile, bool bot = false) {
    app::AppOptions o;
    o.headless = true;
    o.bot = bot;
    o.profileDir = profile;
    return o;
}

// Deletes what an earlier test run left behind, so the first session on this path is a true first
// start. Call it once per test: a second call would wipe what the first session stored.
std::string FreshProfile(const char* name) {
    auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

void Frames(app::GameSession& s, int n) {
    for (int i = 0; i < n; ++i) s.Frame(kFrame);
}

// Null when the current scene has no such object, so callers assert on it before they use it.
game::LogoManager* Logo(app::GameSession& s) {
    engine::GameObject* o = s.World().Find("Logo Manager");
    return o ? o->GetComponent<game::LogoManager>() : nullptr;
}
} // namespace

TEST(SceneFlow, FirstStartWaitsOnTermsThenLaterStartsFade) {
    std::string profile = FreshProfile("terms");
    {
        // The inner block destroys this session before the next one opens the same profile.
        app::GameSession s(Options(profile));
        ASSERT_TRUE(s.Start());
        Frames(s, 600); // ten seconds: no time limit on the terms
        EXPECT_EQ(s.World().ActiveSceneName(), "logoScene");
        ASSERT_NE(Logo(s), nullptr);
        EXPECT_FALSE(Logo(s)->IsFading());
        ASSERT_TRUE(engine::UISystem::Click(s.World(), "btnTermsStart"));
        Frames(s, 1);
        EXPECT_EQ(s.World().ActiveSceneName(), "loadingScene");
    }
    app::GameSession s(Options(profile));
    ASSERT_TRUE(s.Start());
    Frames(s, 1);
    ASSERT_NE(Logo(s), nullptr);
    EXPECT_FALSE(Logo(s)->panelTerms->activeSelf());
    EXPECT_TRUE(Logo(s)->IsFading());
    // One frame has already run, so the count starts at 1. The limit of 600 ends the loop if the
    // scene never changes; the expected 2.5 s are 150 frames, give or take 3.
    int frames = 1;
    while (s.World().ActiveSceneName() == "logoScene" && frames < 600) {
        s.Frame(kFrame);
        ++frames;
    }
    // 0.2 s of delay and 2.3 s of fade.
    EXPECT_NEAR(frames * kFrame, 2.5f, 0.05f);
    EXPECT_EQ(s.SceneHistory().at(1), "loadingScene");
}

// The bot plays, as nothing here clicks. The reset count is read in the frame where a scene first
// shows up: 1 at the menu, 2 at the run.
TEST(SceneFlow, PoolsResetOncePerMenuOrRunHandicapsFirstAndMainSceneOnce) {
    app::GameSession s(Options(FreshProfile("pools"), true));
    ASSERT_TRUE(s.Start());
    game::MainManager* main = nullptr;
    std::string last;
    int resetsAtMenu = -1, resetsAtGame = -1;
    // Ends when the run scene is reached, or after 1200 frames, which is 20 s of game time.
    for (int i = 0; i < 1200 && resetsAtGame < 0; ++i) {
        s.Frame(kFrame);
        // The pointer is looked up once and then kept, which relies on the manager outliving the
        // later scene changes.
        if (!main)
            if (engine::GameObject* o = s.World().Find("Main Manager")) main = o->GetComponent<game::MainManager>();
        const std::string& scene = s.World().ActiveSceneName();
        if (scene == last) continue;
        last = scene;
        if (scene != "menuScene" && scene != "gameScene") continue;
        // The menu and the run come only after "mainScene" made the manager.
        ASSERT_NE(main, nullptr) << "reached " << scene << " without a Main Manager";
        (scene == "menuScene" ? resetsAtMenu : resetsAtGame) = main->ResetCount();
    }
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(resetsAtMenu, 1);
    EXPECT_EQ(resetsAtGame, 2);
    ASSERT_EQ(main->poolManagerList.size(), 2u);
    // The order in the list matters here: handicaps come before items.
    EXPECT_NE(dynamic_cast<game::HandicapPoolManager*>(main->poolManagerList[0]), nullptr);
    EXPECT_NE(dynamic_cast<game::ItemPoolManager*>(main->poolManagerList[1]), nullptr);
    EXPECT_EQ(std::count(s.SceneHistory().begin(), s.SceneHistory().end(), "mainScene"), 1);
}

// Each pass is one start of the game on the same profile. The session is destroyed at the end of
// the pass, so the next one continues from the stored hint; 4 is followed by 6.
TEST(SceneFlow, EachStartShowsTheNextHintSkippingFive) {
    std::string profile = FreshProfile("hints");
    int expected[] = {0, 1, 2, 3, 4, 6, 7};
    for (int want : expected) {
        app::GameSession s(Options(profile));
        ASSERT_TRUE(s.Start());
        Frames(s, 2);
        EXPECT_EQ(game::Globals::hintManager.GetCurrentHintIndex(), want);
    }
}
