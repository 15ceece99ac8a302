// The results pass drawn through the real GL path: a completed mission handing over to the next,
// the level award and the rank award, in both languages. The pictures stay beside the build.
#include <gtest/gtest.h>

#include "helpers/OffscreenGl.h"

#include <string>

#include "engine/platform/SdlWindow.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Label.h"
#include "game/hud/MissionGUIManager.h"
#include "game/missions/MissionManager.h"
#include "game/hud/RunFixture.h"

using game::LanguageHelper;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

class ResultsScreenshot : public hudtest::RunFixture {
protected:
    void SetUp() override {
        OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, kWidth, kHeight, "RESULTS SCREENSHOT");
        engine::RenderSettings::Reset();
        RunFixture::SetUp();
        engine::Application::screenWidth = kWidth;
        engine::Application::screenHeight = kHeight;
    }
    void TearDown() override {
        RunFixture::TearDown();
        engine::RenderSettings::Reset();
    }
    void Render(const std::string& name) {
        renderer.Render(session->World());
        std::string pixels;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer.ReadPixels(w, h, pixels));
        engine::PngWriter::Write(std::string(HEDGEHOP_BINARY_DIR) + "/" + name, w, h, pixels);
    }
    game::MissionGUIManager* results() { return session->World().FindObjectOfType<game::MissionGUIManager>(); }
    const std::string& Text(const char* name) {
        return session->World().FindIncludingInactive(name)->GetComponent<engine::Label>()->text;
    }

    // Level 2 a little short of level 3 and the first mission done: the pass replaces it, fills
    // the bar, and pays the level award and then the rank award.
    void FlyThePass(const std::string& language) {
        game::PlayerStats& stats = game::Globals::playerStats;
        stats.level = 2;
        stats.experience = 7990;
        auto* missions = game::MissionManager::Find(session->World());
        ASSERT_TRUE(missions);
        missions->Complete(*missions->ActiveMission(0));
        Frames(30);
        Die();
        ASSERT_TRUE(Press("btnSaveMeSkip"));
        ASSERT_TRUE(FramesUntil([&] { return results()->panelObjectiveNew[0]->activeSelf(); }, 600));
        Frames(12);
        Render("results-mission-" + language + ".png");
        EXPECT_TRUE(results()->isPassRunning);
        ASSERT_TRUE(FramesUntil([&] { return results()->levelAwardIn; }, 900));
        Frames(60);
        Render("results-level-" + language + ".png");
        EXPECT_EQ(Text("lblLevelAwardText"), LanguageHelper::GetLevelAwardText(3));
        ASSERT_TRUE(Press("btnLevelAwardClose"));
        ASSERT_TRUE(FramesUntil([&] { return results()->rankAwardIn; }, 900));
        Frames(60);
        Render("results-rank-" + language + ".png");
        EXPECT_EQ(Text("lblRankAwardText1"), LanguageHelper::GetRankAwardText1(1));
        EXPECT_EQ(Text("lblPopupMenuMultiplierValue"), "11X");
        ASSERT_TRUE(Press("btnRankAwardClose"));
        ASSERT_TRUE(FramesUntil([&] { return !results()->isPassRunning; }, 300));
        Frames(60); // the award has shrunk away
        Render("results-done-" + language + ".png");
    }

    engine::SdlWindow window;
    engine::GlesRenderer renderer;
};

TEST_F(ResultsScreenshot, MissionLevelAndRankAwardsAreDrawn) { FlyThePass("English"); }

class ResultsScreenshotTurkish : public ResultsScreenshot {
protected:
    ResultsScreenshotTurkish() { runLanguage = LanguageHelper::kTurkish; }
};

TEST_F(ResultsScreenshotTurkish, MissionLevelAndRankAwardsReadInTurkish) { FlyThePass("Turkish"); }

} // namespace
