// The windowed loop through SDL's offscreen driver: a scene built at the end of a frame has run
// none of its Starts, so that frame is not drawn; the picture before it stays up a frame longer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/WindowedRunner.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

TEST(WindowedRunner, AFreshlyBuiltSceneIsDrawnOnlyOnceItHasRunAFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Time::Reset();
    engine::World world;
    world.RegisterScene("first", [](engine::World& w) { w.CreateObject("First"); });
    world.RegisterScene("second", [](engine::World& w) { w.CreateObject("Second"); });
    world.LoadSceneNow("first");
    engine::RunnerOptions o;
    o.window.width = 320;
    o.window.height = 200;
    o.frames = 6;
    o.fixedFrameTime = 1.0f / 60;
    long current = 0;
    std::vector<long> drawn;
    o.beforeStep = [&](engine::World& w, long frame) {
        current = frame;
        if (frame == 2) w.LoadScene("second"); // built at the end of frame 2
    };
    o.afterRender = [&] { drawn.push_back(current); };
    const int status = engine::WindowedRunner::Run(world, o);
    if (status == engine::WindowedRunner::kNoDisplayStatus) GTEST_SKIP() << "no offscreen display";
    ASSERT_EQ(status, 0);
    EXPECT_EQ(drawn, (std::vector<long>{0, 1, 3, 4, 5}));
    EXPECT_NE(world.Find("Second"), nullptr);
    engine::Application::Reset();
}

} // namespace
