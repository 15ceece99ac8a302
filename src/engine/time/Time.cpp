/*
 * Keeps the frame clocks: BeginFrame advances them, and Reset returns them to their starting
 * values.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

float Time::timeScale = 1.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::frameDelta = 0;
float Time::unscaledDelta = 0;
float Time::gameTime = 0;
float Time::realTime = 0;
long Time::frames = 0;
bool Time::inFixedStep = false;
bool Time::appPaused = false;

void Time::BeginFrame(float unscaledFrameDelta) {
    // A 2 s hitch counts as 1/3 s of real time; at time scale 0.5 game time then gains 1/6 s.
    unscaledDelta = std::clamp(unscaledFrameDelta, 0.0f, kMaximumDeltaTime);
    realTime += unscaledDelta;
    frameDelta = appPaused ? 0.0f : unscaledDelta * timeScale;
    gameTime += frameDelta;
}

void Time::Reset() {
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    frameDelta = unscaledDelta = gameTime = realTime = 0;
    frames = 0;
    inFixedStep = false;
    appPaused = false;
}

} // namespace engine
