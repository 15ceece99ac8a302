/*
 * Steps a world frame by frame to see how coroutines and tweens follow the two clocks: game time,
 * which Time::timeScale slows, and real time, which it does not. The time scale is static, so each
 * test resets it before building a world. Near-zero scale stands for a pause throughout.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {
struct Waiter : Component {
    int stage = 0;
    bool realTime = false;
    Routine Run() {
        stage = 1;
        if (realTime)
            co_await WaitForSecondsRealtime{1.0f};
        else
            co_await WaitForSeconds{1.0f};
        stage = 2;
        co_await NextFrame{};
        stage = 3;
    }
    void Start() override { StartCoroutine(Run(), "Run"); }
};

// Turns seconds into whole 60 Hz frames. Adding 0.5 before the cast rounds to the nearest frame,
// so 0.4 s is 24 steps even if the float product lands just below 24.
void StepSeconds(World& w, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) w.Step(1.0f / 60.0f);
}
} // namespace

TEST(Routines, GameTimeWaitsStallUnderPauseScaleRealTimeDoesNot) {
    for (bool realTime : {false, true}) {
        Time::Reset();
        World world;
        auto* w = world.CreateObject("w")->AddComponent<Waiter>();
        // Start, and with it the coroutine, waits for the first Step, so the flag can still be set
        // after AddComponent.
        w->realTime = realTime;
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(w->stage, 1);
        Time::timeScale = 0.0000001f;
        // 120 frames at this scale add only about 0.0000002 s of game time, far short of the 1 s
        // wait.
        StepSeconds(world, 2.0f);
        EXPECT_EQ(w->stage, realTime ? 3 : 1) << "realTime " << realTime;
        Time::timeScale = 1;
        StepSeconds(world, 1.1f);
        EXPECT_EQ(w->stage, 3);
        EXPECT_EQ(w->RunningRoutineCount(), 0);
    }
}

TEST(Routines, StopWithTheirComponentAndByName) {
    Time::Reset();
    World world;
    GameObject* o = world.CreateObject("w");
    auto* w = o->AddComponent<Waiter>();
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(w->IsRunning("Run"));
    o->SetActive(false);
    EXPECT_EQ(w->RunningRoutineCount(), 0);
    o->SetActive(true);
    // The first run was dropped by deactivation and Start does not start another, so the routine
    // is launched by hand to test stopping by name.
    w->StartCoroutine(w->Run(), "Run");
    w->StopCoroutine("Run");
    StepSeconds(world, 2.0f);
    EXPECT_EQ(w->stage, 1);
}

TEST(Tweens, DelayDurationPingPongAndRealTimeUnderPause) {
    Time::Reset();
    World world;
    GameObject* o = world.CreateObject("o");
    float value = -1;
    bool completed = false;
    Tween& t = world.Tweens().Value(o, 0, 10, 1.0f);
    t.delay = 0.5f;
    t.ease = EaseType::Linear;
    t.onUpdate = [&](float v) { value = v; };
    t.onComplete = [&] { completed = true; };
    StepSeconds(world, 0.4f);
    EXPECT_EQ(value, -1);
    StepSeconds(world, 0.6f);
    // After 1.0 s in all, 0.5 s went to the delay; half of the 1 s duration has run, so linear
    // easing gives 5.
    EXPECT_NEAR(value, 5, 0.3f);
    StepSeconds(world, 0.6f);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 10);

    // Started while paused: runs on real time.
    Time::timeScale = 0.0000001f;
    Vector3 target(0, 5, 0);
    Tween& move = world.Tweens().MoveTo(o, target, 0.5f);
    EXPECT_TRUE(move.realTime);
    StepSeconds(world, 0.6f);
    EXPECT_NEAR(o->transform()->position().y, 5, 1e-3);

    Time::timeScale = 1;
    int flips = 0;
    Tween& pp = world.Tweens().Value(o, 0, 1, 0.25f);
    pp.loop = LoopType::PingPong;
    pp.onComplete = [&] { ++flips; };
    StepSeconds(world, 1.05f);
    // Each leg takes 0.25 s and reports completion: 1.05 / 0.25 is 4.2, so four legs have ended
    // and the tween is still running.
    EXPECT_EQ(flips, 4);
    EXPECT_TRUE(world.Tweens().IsRunning(pp.id));
    // Tweens belong to the object they were started on and go away with it, even an endless one.
    world.DestroyImmediate(o);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0);
}
