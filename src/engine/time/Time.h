#pragma once
// Frame and physics-step time, scaled and real. Inside FixedUpdate, deltaTime is the fixed step.
namespace engine {

class Time {
public:
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime() { return inFixedStep ? fixedDeltaTime : frameDelta; }
    static float unscaledDeltaTime() { return unscaledDelta; }
    static float time() { return gameTime; }
    static float unscaledTime() { return realTime; }
    static float realtimeSinceStartup() { return realTime; }
    static long frameCount() { return frames; }
    static float timeScale;
    static float fixedDeltaTime;
    // While the app is paused (another full-screen view covers it) no game time passes, whatever
    // the time scale says; real time goes on.
    static void SetAppPaused(bool paused) { appPaused = paused; }
    static bool AppPaused() { return appPaused; }

    // Called by the frame loop.
    static void BeginFrame(float unscaledFrameDelta);
    static void SetInFixedStep(bool inFixed) { inFixedStep = inFixed; }
    static void EndFrame() { ++frames; }
    static void Reset();

private:
    static float frameDelta;
    static float unscaledDelta;
    static float gameTime;
    static float realTime;
    static long frames;
    static bool inFixedStep;
    static bool appPaused;
};

} // namespace engine
