/*
 * Checks the limits on a window's size twice. The first test feeds requested sizes and shapes to
 * Fit and compares plain numbers, with no window. The second opens a real SdlWindow offscreen and
 * holds its drawable size against the largest renderbuffer the GL context reports, and is skipped
 * where no context can be made.
 */
#include <gtest/gtest.h>

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#include "engine/platform/SdlWindow.h"
#include "engine/platform/WindowBounds.h"

using engine::WindowBounds;
using engine::WindowSize;

TEST(WindowBounds, EverySizeAndShapeStaysWithinWhatTheContextDraws) {
    const WindowBounds bounds(480, 270, 8192, 8192);
    struct Case {
        const char* what;
        WindowSize requested;
        float aspect;
        bool widthLeads;
        WindowSize expected;
    } cases[] = {
        {"an ordinary drag keeps the shape", {1600, 700}, 16.0f / 9, true, {1600, 900}},
        {"the height can lead", {1000, 450}, 16.0f / 9, false, {800, 450}},
        {"a huge resize stops at the limit", {30000, 30000}, 16.0f / 9, true, {8192, 4608}},
        {"a huge resize of a square window", {30000, 30000}, 1.0f, false, {8192, 8192}},
        {"a needle of a window is widened to the least width", {64, 8192}, 64.0f / 8192, true, {480, 8192}},
        {"a sliver of a window", {8192, 64}, 8192.0f / 64, true, {8192, 270}},
        {"too small grows to the least size", {10, 10}, 16.0f / 9, true, {480, 270}},
        {"no shape at all takes the least size's", {1280, 900}, 0.0f, true, {1280, 720}},
    };
    // The leading side sets the other: 1600 wide at 16:9 gives 900 high, and 450 high gives 800
    // wide. Where the limits and the shape clash, the limits win: 480 wide at 64:8192 would need
    // 61440 high, so the height stays at 8192. A zero aspect falls back to 480:270, so 1280 gives
    // 720.
    for (const Case& c : cases) {
        const WindowSize got = bounds.Fit(c.requested, c.aspect, c.widthLeads);
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
        EXPECT_LE(got.width, bounds.MaxWidth()) << c.what;
        EXPECT_LE(got.height, bounds.MaxHeight()) << c.what;
    }
}

TEST(WindowBounds, TheWindowNeverAsksTheDriverForMoreThanItDraws) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions o;
    o.width = 64; // what --size 64x8192 asks for
    o.height = 8192;
    o.hidden = true;
    engine::SdlWindow window;
    if (!window.Open(o)) GTEST_SKIP() << "no GL context: " << window.Error();
    GLint largest = 0;
    // This query needs the context that Open made current, so it must come after it.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    ASSERT_GT(largest, 0);
    auto within = [&](const char* what) {
        EXPECT_GE(window.DrawableWidth(), 480) << what;
        EXPECT_LE(window.DrawableWidth(), largest) << what;
        EXPECT_LE(window.DrawableHeight(), largest) << what;
        EXPECT_LE(window.DrawableHeight(), 8192) << what;
    };
    within("a needle of a window");
    SDL_SetWindowSize(window.Handle(), 30000, 30000);
    // No event loop runs here, so the test reports the resize itself.
    window.OnResized();
    within("a resize to 30000 x 30000");
}
