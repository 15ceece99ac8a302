// Draws the menu scene with a message box open, in both languages, through the real GL path
// (SDL's offscreen driver) and looks at what a player would see: a dimmed menu, a bright card,
// dark message text on it and the green button. The pictures stay beside the build.
#include <gtest/gtest.h>

#include "helpers/OffscreenGl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/MenuCameraBobber.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MessageBoxManager.h"

using game::LanguageHelper;
using game::MessageBoxManager;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Rgb {
    int r, g, b;
    // Brightness in whole numbers, still 0 to 255 since the weights add up to 10: (30, 160, 60)
    // gives 1110 / 10 = 111.
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// Keeps the last picture drawn in w, h and pixels. The sampling helpers read from it, so they are
// valid only after a Render and describe that picture, not the world's present state.
class MessageBoxScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, kWidth, kHeight, "MESSAGE BOX SCREENSHOT");
        engine::RenderSettings::Reset();
        engine::Time::Reset();
        // The menu answers the back key: no key left down by an earlier test may reach it.
        engine::Input::Reset();
        game::MenuGlobals::Reset();
        LanguageHelper::LoadTables();
    }
    // Language, time scale, render settings and screen size are static; they go back to fixed
    // values so that later tests do not run in Turkish or at another size.
    void TearDown() override {
        LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
        engine::Time::timeScale = 1;
        engine::RenderSettings::Reset();
        engine::Application::screenWidth = 1024;
        engine::Application::screenHeight = 768;
    }
    void Render(const std::string& name) {
        renderer.Render(world);
        // A failed read returns from this helper only; the test that called it carries on.
        ASSERT_TRUE(renderer.ReadPixels(w, h, pixels));
        engine::PngWriter::Write(std::string(HEDGEHOP_BINARY_DIR) + "/" + name, w, h, pixels);
    }
    Rgb At(int x, int y) const {
        // Screen y counts up from the bottom while the picture's rows start at the top, so y = 0
        // reads row 719 of a 720-row picture.
        size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {static_cast<unsigned char>(pixels[i]), static_cast<unsigned char>(pixels[i + 1]),
                static_cast<unsigned char>(pixels[i + 2])};
    }
    Rgb AtUI(const engine::Vector2& ui) const {
        engine::Vector2 p = engine::UISystem::UIToScreen(ui);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Counts the pixels darker than luma inside a UI rectangle. The far edges are left out, so an
    // empty rectangle gives 0. The rectangle must lie on the screen, as At does no bounds check.
    int DarkPixelsIn(const engine::UIRect& r, int luma) const {
        engine::Vector2 lo = engine::UISystem::UIToScreen(r.min()), hi = engine::UISystem::UIToScreen(r.max());
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
                if (At(x, y).Luma() < luma) ++n;
        return n;
    }

    engine::SdlWindow window;
    engine::GlesRenderer renderer;
    engine::World world;
    int w = 0, h = 0;
    std::string pixels;
};

} // namespace

TEST_F(MessageBoxScreenshot, ABoxDimsTheMenuAndReadsInBothLanguages) {
    world.BeginBuild();
    content::BuildMenuScene(world);
    world.EndBuild();
    // The backdrop holds still, so any change in the picture is the box's.
    world.FindObjectOfType<game::MenuBackground>()->terrainMoveSpeed = 0;
    // The camera's sway is stopped along with the terrain; either one would shift the pixels under
    // the fixed sample points.
    world.FindObjectOfType<game::MenuCameraBobber>()->bobbingAmount = 0;
    for (int i = 0; i < 90; ++i) world.Step(1.0f / 60); // the menu's own entry fade is over
    Render("messagebox-none.png");
    const engine::Vector2 corner{40, 40};
    // The brightness of the plain menu, taken before any box opens, is the yardstick for both the
    // dimming and the closing checks.
    const int menuCorner = AtUI(corner).Luma();

    auto* box = world.Find("Menu Manager")->GetComponent<MessageBoxManager>();
    ASSERT_NE(box, nullptr);
    for (const char* language : {LanguageHelper::kEnglish, LanguageHelper::kTurkish}) {
        // The language is set first because the texts handed to MoveIn are fetched in whatever
        // language is current.
        LanguageHelper::SetLanguage(language);
        box->MoveIn(game::MessageBoxType::Quit, LanguageHelper::GetQuitMessageText(), LanguageHelper::GetQuitText(),
                    true, true, true);
        // One second of game time, for the box to finish moving in before it is judged.
        for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
        Render(std::string("messagebox-") + language + ".png");

        EXPECT_LT(AtUI(corner).Luma(), menuCorner - 40) << language << ": the menu behind is dimmed";
        auto* message = world.Find(MessageBoxManager::kMessageLabelName)->GetComponent<engine::Label>();
        const engine::UIRect& r = message->ScreenRect();
        EXPECT_GT(AtUI({r.x + 4, r.y + 4}).Luma(), 200) << language << ": the card is bright";
        // Counts instead of sampling one point, since where the strokes fall depends on the
        // language.
        EXPECT_GT(DarkPixelsIn(r, 110), 300) << language << ": the message is drawn in dark ink";
        auto* ok = world.Find(MessageBoxManager::kOkButtonName)->GetComponent<engine::UIWidget>();
        // Read 0.3 of the height off the centre, still inside the button, whose edge is at 0.5: on
        // a button 100 high that is 30 from the centre and 20 from the edge.
        Rgb button = AtUI(ok->ScreenRect().center() + engine::Vector2{0, ok->ScreenRect().height * 0.3f});
        EXPECT_GT(button.g, button.r + 30) << language << ": the main button is green";

        // A keyboard player's first key puts a gold ring round the main button.
        engine::Input::MutableState().keysDown[static_cast<size_t>(engine::Key::Down)] = true;
        world.Step(1.0f / 60);
        // The key is down for a single step. Left down, it would still be held in the steps that
        // follow.
        engine::Input::MutableState().keysDown.fill(false);
        Render(std::string("messagebox-focus-") + language + ".png");
        // 9.5 units beyond the button's edge, so the colour read here is the ring's and not the
        // button's. The limit on blue is what tells gold from a white or pale card.
        Rgb ring = AtUI({ok->ScreenRect().center().x, ok->ScreenRect().yMax() + 9.5f});
        EXPECT_TRUE(ring.r > 200 && ring.g > 170 && ring.b < 120)
            << language << ": focus ring " << ring.r << "," << ring.g << "," << ring.b;
        engine::UISystem::Reset();
        box->OnMessageBoxCloseClicked();
        // The box gets a second to leave, so that the next language opens it from rest and the
        // closing picture shows the menu alone.
        for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    }
    Render("messagebox-closed.png");
    // Dimming takes off more than 40, so a tolerance of 6 would still show a veil that had not
    // fully gone.
    EXPECT_NEAR(AtUI(corner).Luma(), menuCorner, 6) << "closing leaves the menu as it was";
}
