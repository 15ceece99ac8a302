/*
 * Checks the settings and run state that the whole game shares, and the conversion from window
 * pixels to UI units. The values under test are statics of Globals, Application and
 * QualitySettings, so they outlive a test. The fixture or the test itself puts back those that
 * could disturb later tests.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "game/core/Globals.h"

using game::Globals;
using game::GraphicsQuality;

namespace {

// GoogleTest builds a new fixture for each test, so the two saved members are read before the test
// body changes anything.
class GlobalsFixture : public ::testing::Test {
  protected:
    void TearDown() override {
        Globals::graphicsQuality = savedQuality;
        engine::Application::Reset();
        engine::QualitySettings::SetQualityLevel(savedLevel);
    }
    GraphicsQuality savedQuality = Globals::graphicsQuality;
    int savedLevel = engine::QualitySettings::GetQualityLevel();
};

TEST_F(GlobalsFixture, GraphicsQualityPicksFrameRateOnOnePreset) {
    struct Case {
        GraphicsQuality quality;
        int frameRate;
    } cases[] = {{GraphicsQuality::High, 60}, {GraphicsQuality::Medium, 60}, {GraphicsQuality::Low, -1}};
    for (const Case& c : cases) {
        // Starting from level 2 shows that each call sets level 1 itself, and that it is not left
        // over from the case before.
        engine::QualitySettings::SetQualityLevel(2);
        Globals::graphicsQuality = c.quality;
        Globals::AdjustGraphicsQuality();
        EXPECT_EQ(engine::Application::targetFrameRate, c.frameRate) << static_cast<int>(c.quality);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1) << static_cast<int>(c.quality);
    }
}

TEST_F(GlobalsFixture, InitializeSettingsKeepsTheScreenAwakeAndOffersFreeCoins) {
    // Both values start out different from the expected ones, so the checks fail if the call does
    // nothing.
    engine::Application::sleepTimeout = 30;
    Globals::isShowingFreeCoins = false;
    Globals::InitializeSettings();
    EXPECT_EQ(engine::Application::sleepTimeout, engine::Application::kNeverSleep);
    EXPECT_TRUE(Globals::isShowingFreeCoins);
}

TEST_F(GlobalsFixture, ResetGameRenewsThePlaneAndTheRun) {
    Globals::gameStats.selectedDifficulty = 3;
    Globals::gameStats.score = 1234;
    // Far more than the tank holds: the plane dies with no fuel, and the reset has to undo both.
    Globals::selectedPlane.DropFuel(1e9f);
    Globals::ResetGame();
    EXPECT_TRUE(Globals::selectedPlane.isAlive);
    EXPECT_FLOAT_EQ(Globals::selectedPlane.currentFuel, Globals::selectedPlane.maxFuel);
    EXPECT_EQ(Globals::gameStats.score, 0);
    EXPECT_EQ(Globals::gameStats.selectedDifficulty, 3);
    // A reset keeps the difficulty and the fixture does not restore it, so it is put back by hand.
    Globals::gameStats.selectedDifficulty = 0;
}

TEST(ScreenManager, UiUnitsFromPixels) {
    struct Case {
        int width, height;
        float uiCoeff, widthDiff;
    } cases[] = {
        {1024, 768, 1, 512},
        {1920, 1080, 768.0f / 1080, 1920 * 768.0f / 1080 / 2},
        {0, 0, 1, 512}, // a zero-sized window falls back to 1024 x 768
    };
    // The window size is set before the ScreenManager is built. For 1920 x 1080 the factor is 768
    // / 1080 = 0.711 and half the width is about 682.7 units; half the height stays 384 for every
    // size.
    for (const Case& c : cases) {
        engine::Application::screenWidth = c.width;
        engine::Application::screenHeight = c.height;
        game::ScreenManager screen;
        EXPECT_FLOAT_EQ(screen.uiCoeff, c.uiCoeff) << c.width;
        EXPECT_FLOAT_EQ(screen.screenWidthDiff, c.widthDiff) << c.width;
        EXPECT_FLOAT_EQ(screen.screenHeightDiff, 384);
        EXPECT_NEAR(screen.uiScreenRight, c.widthDiff, 1e-3f) << c.width;
    }
    engine::Application::Reset();
}

} // namespace
