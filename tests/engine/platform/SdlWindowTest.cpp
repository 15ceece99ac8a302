/*
 * Opens a hidden 640 by 360 window, sizes it out of shape and checks that OnResized restores 16:9
 * and that Application's static screen size follows the drawable size.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"

using namespace engine;

namespace {

TEST(SdlWindow, ResizingKeepsTheShapeAndUpdatesTheScreenSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlWindow window;
    WindowOptions o;
    o.width = 640;
    o.height = 360;
    o.hidden = true;
    if (!window.Open(o)) {
        std::fprintf(stderr, "\n*** WINDOW TEST SKIPPED: no GL context could be made (%s) ***\n\n",
                     window.Error().c_str());
        GTEST_SKIP() << window.Error();
    }
    EXPECT_EQ(Application::screenWidth, window.DrawableWidth());
    struct Case {
        int dragW, dragH; // what the user dragged the window to
        int w, h;         // what it settles at
    };
    // The cases run in order on one window, and each changes one side of the size before it. From
    // 640 x 360 the width moves, so the height becomes 800 x 360 / 640 = 450; from 800 x 450 the
    // height moves, so the width becomes 300 x 16 / 9 = 533.
    const Case cases[] = {
        {800, 360, 800, 450}, // wider: the height follows
        {800, 300, 533, 300}, // then lower: the width follows
    };
    for (const auto& c : cases) {
        SDL_SetWindowSize(window.Handle(), c.dragW, c.dragH);
        window.OnResized();
        int w = 0, h = 0;
        SDL_GetWindowSize(window.Handle(), &w, &h);
        EXPECT_NEAR(w, c.w, 1);
        EXPECT_NEAR(h, c.h, 1);
        EXPECT_EQ(Application::screenWidth, window.DrawableWidth());
        EXPECT_EQ(Application::screenHeight, window.DrawableHeight());
    }
    window.Close();
    // The screen size is static and outlives the window, so it is put back by hand.
    Application::screenWidth = 1024;
    Application::screenHeight = 768;
}

} // namespace
