// Draws a run through the real GL path (SDL's offscreen driver): the HUD over the landscape,
// the pause menu, the save-me offer and the game-over panel, in both languages, and looks at
// what a player sees. The pictures stay beside the build.
#include <gtest/gtest.h>

#include "helpers/OffscreenGl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/SdlWindow.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UISystem.h"
#include "game/hud/EventDisplayer.h"
#include "game/hud/Sparkles.h"
#include "game/hud/RunFixture.h"
#include "game/menu/MessageBoxManager.h"

using game::LanguageHelper;

namespace {

// The offscreen window and Application's screen size both take these numbers, because AtWidget
// uses a laid-out screen position directly as a pixel in the picture.
constexpr int kWidth = 1280, kHeight = 720;

struct Rgb {
    int r, g, b;
    // The weights 3, 6 and 1 add up to 10, so the result stays within 0 to 255: (200, 100, 50)
    // gives (600 + 600 + 50) / 10 = 125.
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// Render leaves the newest picture in pixels, w and h, and At and AtWidget read from it. Frames
// run after a Render are not in the picture until the next one.
class HudScreenshot : public hudtest::RunFixture {
protected:
    void SetUp() override {
        OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, kWidth, kHeight, "HUD SCREENSHOT");
        engine::RenderSettings::Reset();
        RunFixture::SetUp();
        engine::Application::screenWidth = kWidth;
        engine::Application::screenHeight = kHeight;
        // Two frames run at the new screen size before a test measures anything.
        Frames(2);
    }
    void TearDown() override {
        RunFixture::TearDown();
        engine::RenderSettings::Reset();
    }
    void Render(const std::string& name) {
        renderer.Render(session->World());
        // A failed ASSERT leaves only this helper: no PNG is written, but the calling test carries
        // on.
        ASSERT_TRUE(renderer.ReadPixels(w, h, pixels));
        engine::PngWriter::Write(std::string(HEDGEHOP_BINARY_DIR) + "/" + name, w, h, pixels);
    }
    // Here y counts up from the bottom while the stored rows start at the top, hence h - 1 - y. At
    // 1280x720, (100, 200) is row 519, so pixel 664420 and byte 2657680. The point must lie inside
    // the picture. The casts to unsigned char matter because a plain char may be signed, which
    // would turn 200 into -56.
    Rgb At(int x, int y) const {
        size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {static_cast<unsigned char>(pixels[i]), static_cast<unsigned char>(pixels[i + 1]),
                static_cast<unsigned char>(pixels[i + 2])};
    }
    // Reads one pixel at a fraction of the widget's rectangle, the centre by default. The
    // rectangle is the current one but the pixel is from the last Render, so call this straight
    // after rendering. The name must belong to a widget that is in the world, since the result of
    // Find is used unchecked.
    Rgb AtWidget(const char* name, float fx = 0.5f, float fy = 0.5f) {
        auto* widget = session->World().Find(name)->GetComponent<engine::UIWidget>();
        const engine::UIRect& r = widget->ScreenRect();
        engine::Vector2 p = engine::UISystem::UIToScreen({r.x + r.width * fx, r.y + r.height * fy});
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Opens the pause menu, looks at it and resumes.
    void CheckPauseMenu(const std::string& png) {
        // This comes from the caller's last Render, so the running scene must have been drawn just
        // before the call.
        const int sceneLuma = At(100, 200).Luma(); // left of the popups, under the bars
        // The HUD test arrives here with a finger still held on the joystick.
        input.fingerDown = false;
        ASSERT_TRUE(Press("btnInGamePause"));
        Frames(60);
        Render(png);
        // Integer arithmetic: a scene of 160 gives a limit of 120, so the dimmed pixel may be 119
        // at most.
        EXPECT_LT(At(100, 200).Luma(), sceneLuma * 3 / 4) << png << ": the run behind is dimmed";
        EXPECT_GT(AtWidget("panelPopupMenuInner", 0.02f, 0.5f).Luma(), 200) << png << ": the card is bright";
        Rgb resume = AtWidget("btnPopupMenuClose", 0.5f, 0.3f);
        EXPECT_GT(resume.g, resume.r + 30) << png << ": resume is green";
        ASSERT_TRUE(Press("btnPopupMenuClose"));
        ASSERT_TRUE(FramesUntil([] { return game::Globals::gameState == game::GameState::Playing; }, 300));
    }

    // A keyboard player's first steering tutorial: it names the arrow keys and WASD.
    void CheckKeyboardTutorial(const std::string& png, const std::string& keys) {
        engine::Application::hasTouchScreen = false;
        // Both flags are cleared so that the steering tutorial counts as unseen and its box comes
        // up again.
        game::Globals::tutorialManager.shownPutFingerTutorial = false;
        game::Globals::tutorialManager.shownMoveHorizontalTutorial = false;
        auto* box = session->World().FindObjectOfType<game::MessageBoxManager>();
        ASSERT_TRUE(FramesUntil([&] { return box->IsActive(); }, 600));
        Frames(60);
        Render(png);
        EXPECT_NE(box->Message().find(keys), std::string::npos) << box->Message();
        // The flag was cleared above, so finding it set means the touch-only step was ticked off
        // without being waited for.
        EXPECT_TRUE(game::Globals::tutorialManager.shownPutFingerTutorial) << "no finger to put down";
        box->OnMessageBoxOKClicked();
        Frames(60);
    }

    // Members are destroyed in reverse order, so the renderer goes while the window still exists.
    engine::SdlWindow window;
    engine::GlesRenderer renderer;
    int w = 0, h = 0;
    std::string pixels;
};

TEST_F(HudScreenshot, HudPauseMenuOfferAndGameOverAreDrawn) {
    Frames(100);
    // A finger on the joystick's half of the screen: the ring where it went down, the knob under it.
    game::Globals::controlSettings.horizontalControllerMode = game::ControllerMode::Touch;
    game::Globals::controlSettings.verticalControllerMode = game::ControllerMode::Touch;
    // Both points lie in the right half, x above 640. The drag is 40 across and 30 up, 50 pixels
    // in all.
    input.fingerFrom = {1000, 200};
    input.fingerAt = {1040, 230};
    input.fingerDown = true;
    Frames(20);
    EXPECT_TRUE(Shown("joystickBorder"));
    EXPECT_TRUE(Shown("joystickLeftRight"));
    EXPECT_TRUE(Shown("joystick"));
    Render("hud-run.png");
    Rgb health = AtWidget("progHealth", 0.5f, 0.5f);
    // Colours are judged by the gap between channels, which leaves room for shading and blending.
    EXPECT_GT(health.r, health.g + 60) << "the health bar is red";
    Rgb fuel = AtWidget("progFuel", 0.2f, 0.5f);
    EXPECT_GT(fuel.r, 200) << "the fuel bar is amber";
    Rgb knob = AtWidget("joystick");
    EXPECT_GT(knob.Luma(), 200) << "the knob is drawn under the finger";
    Rgb pause = AtWidget("btnInGamePause", 0.2f, 0.5f);
    EXPECT_GT(pause.r, pause.b + 80) << "the pause button is orange";

    CheckPauseMenu("hud-pause-English.png");
    game::Globals::playerStats.totalGems = 3;
    Die();
    Frames(50);
    Render("hud-saveme.png");
    Rgb revive = AtWidget("btnSaveMe", 0.5f, 0.8f);
    EXPECT_GT(revive.b, revive.r + 60) << "the revive button is gem blue";
    ASSERT_TRUE(Press("btnSaveMeSkip"));
    Frames(200);
    Render("hud-gameover.png");
    // The game-over panel shares its card with the pause menu, so the missing resume button tells
    // them apart.
    EXPECT_FALSE(Shown("btnPopupMenuClose"));
    EXPECT_GT(AtWidget("panelPopupMenuInner", 0.02f, 0.5f).Luma(), 200);
}

// Low fuel and health pulse their warnings in; passing the saved best flashes the banner.
TEST_F(HudScreenshot, WarningsAndTheNewBestBannerShow) {
    EXPECT_FALSE(Shown("lblFuelWarning"));
    EXPECT_FALSE(Shown("lblHighScore"));
    // With a saved best of 1, the run passes it within the next few frames.
    game::Globals::playerStats.localMaxScore = 1;
    game::SelectedPlane& plane = game::Globals::selectedPlane;
    plane.currentFuel = plane.maxFuel * 0.2f;
    plane.currentHealth = plane.maxHealth * 0.2f;
    Frames(20);
    EXPECT_TRUE(Shown("lblFuelWarning"));
    EXPECT_TRUE(Shown("lblHealthWarning"));
    EXPECT_TRUE(Shown("lblHighScore"));
    Render("hud-warnings.png");
    // A fifth of a tank fills the bar from 0 to 0.2 of its width, so 0.1 is the middle of the
    // filled part.
    Rgb bar = AtWidget("progFuel", 0.1f, 0.5f);
    EXPECT_GT(bar.r, 180) << "a fifth of a tank still shows amber at the left";
    Frames(120);
    EXPECT_FALSE(Shown("lblHighScore")) << "the banner fades out once";
    plane.currentFuel = plane.maxFuel;
    plane.currentHealth = plane.maxHealth;
    Frames(2);
    EXPECT_FALSE(Shown("lblFuelWarning"));
    EXPECT_FALSE(Shown("lblHealthWarning"));

    engine::Application::hasTouchScreen = true; // the lit fire side is a touch screen's
    game::Globals::tutorialManager.shownBossTutorial = true;
    game::Globals::tutorialManager.shownBossTutorial2 = false;
    // With the joystick on the right, the fire side is the left, so the left panel is the one
    // expected.
    game::Globals::controlSettings.joystickLocation = game::ScreenHalf::ScreenRight;
    game::Globals::gameStats.isInBossMode = true;
    Frames(30);
    ASSERT_TRUE(Shown("panelBossTutorialLeft"));
    Render("hud-boss-tutorial.png");
    Rgb side = AtWidget("panelBossTutorialLeftSide", 0.5f, 0.85f);
    // This point, (960, 540), lies in the joystick's half, for comparison with the lit one.
    Rgb other = At(kWidth * 3 / 4, kHeight * 3 / 4);
    EXPECT_GT(side.r, other.r) << "the fire side is lit";
    ASSERT_TRUE(Press("btnBossTutorialLeftOK"));
    game::Globals::gameStats.isInBossMode = false;
}

// What finishes a run's look: a banner dropping in, the blasts and fire of a death, and the
// game-over panel's new best landing with sparkles.
TEST_F(HudScreenshot, BannerDeathAndNewBestAreDrawn) {
    auto* banners = session->World().FindObjectOfType<game::EventDisplayer>();
    banners->DisplayEvent(LanguageHelper::GetText("RepairThePlane"), game::EventDisplayType::MissionEvent);
    Frames(84);
    Render("hud-banner.png");
    Rgb card = AtWidget("panelEventDisplayer", 0.5f, 0.1f);
    EXPECT_LT(card.Luma(), 90) << "the banner's dark card is in place";
    Rgb tick = AtWidget("imgEventDisplayerOk", 0.5f, 0.2f);
    EXPECT_GT(tick.g, tick.r + 40) << "with its green tick";

    game::Globals::playerStats.localMaxScore = 1;
    game::Globals::playerStats.totalGems = 0;
    Die();
    Frames(6);
    Render("hud-death.png");
    // Every fourth pixel each way makes 320 x 180 = 57600 samples, and more than 150 must look
    // like flame. (240, 150, 60) counts, while white fails on both green and blue.
    int fiery = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            Rgb p = At(x, y);
            if (p.r > 220 && p.g > 90 && p.g < 215 && p.b < 120) ++fiery;
        }
    EXPECT_GT(fiery, 150) << "the blasts and the fire show";
    ASSERT_TRUE(Press("btnSaveMeSkip"));
    auto* menu = session->World().FindObjectOfType<game::InGameMenuManager>();
    // The pointer is tested first because the sparkles may not exist yet while the panel is still
    // coming in.
    ASSERT_TRUE(FramesUntil([&] { return menu->sparkles && menu->sparkles->IsPlaying(); }, 400));
    Frames(12);
    Render("hud-newbest.png");
    auto* value = session->World().Find("lblPopupMenuScoreValue")->GetComponent<engine::Label>();
    EXPECT_FLOAT_EQ(value->color.g, 1) << "the score turns green";
}

class HudScreenshotOffers : public HudScreenshot {
protected:
    // GoogleTest constructs the fixture before calling SetUp, so the flag is already in place
    // there.
    HudScreenshotOffers() { keepStartOffers = true; }
};

// The run opens with its offers across the top, the repair among them when the armour is worn.
TEST_F(HudScreenshotOffers, StartOffersAreDrawn) {
    StartRun([] { game::Globals::selectedPlane.currentArmor = game::Globals::selectedPlane.maxArmor / 2; });
    Frames(30);
    Render("hud-offers.png");
    for (const char* offer : {"btnInGameNoPowerDown", "btnInGameHeadStart", "btnInGameDoubleCoins",
                              "btnInGameScoreBooster", "btnInGameRepair"}) {
        ASSERT_TRUE(Shown(offer)) << offer;
        EXPECT_GT(AtWidget(offer, 0.06f, 0.5f).Luma(), 180) << offer << ": a light card";
    }
}

class HudScreenshotTurkish : public HudScreenshot {
protected:
    HudScreenshotTurkish() { runLanguage = LanguageHelper::kTurkish; }
};

TEST_F(HudScreenshot, KeyboardTutorialNamesTheKeys) {
    CheckKeyboardTutorial("tutorial-keys-English.png", "arrow keys (or A and D)");
}

TEST_F(HudScreenshotTurkish, PauseMenuReadsInTurkish) {
    CheckKeyboardTutorial("tutorial-keys-Turkish.png", "ok tuşlarına (ya da A ve D");
    Frames(60);
    // CheckPauseMenu compares against this picture. Without it, the reference would be the
    // tutorial's.
    Render("hud-run-Turkish.png");
    CheckPauseMenu("hud-pause-Turkish.png");
    // The menu has been closed again by now, so the search has to include inactive objects.
    auto* title = session->World().FindIncludingInactive("lblPopupMenuTitle")->GetComponent<engine::Label>();
    // The bytes C4 B1 are the dotless i in UTF-8. Each escape ends safely because the letter after
    // it is not a hex digit.
    EXPECT_EQ(title->text, "Duraklat\xC4\xB1ld\xC4\xB1");
}

} // namespace
