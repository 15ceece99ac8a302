#pragma once
// The windowed main loop, so the app only fills in options and calls Run: it opens the window,
// pumps SDL events into Input, steps the world, renders, swaps, and writes screenshots (after a
// given number of frames, and on F12 into the user's data folder). F11 and Alt+Enter toggle
// fullscreen.
#include <functional>
#include <string>

#include "engine/platform/SdlWindow.h"

namespace engine {

class World;
class InputSource;

struct RunnerOptions {
    WindowOptions window;
    long frames = -1;             // stop after this many frames; -1 runs until quit
    std::string screenshotPath;   // written after the last frame when `frames` is set, else on quit
    float fixedFrameTime = 0;     // > 0: every frame advances this much (repeatable screenshots)
    InputSource* input = nullptr; // null: keyboard, mouse, touch and controllers through SDL
    // Called every frame after window events are read and before the frame runs.
    std::function<void(World&, long frame)> beforeStep;
    // Runs one frame of simulation (poll input, step the world); default Input::Poll then
    // world.Step. The app passes its session's frame here.
    std::function<void(float deltaTime)> step;
    // Called once the frame is drawn, before it is shown (a screenshot of it can be taken).
    std::function<void()> afterRender;
    // Called once the frame is on screen (after the swap), with its number from 0.
    std::function<void(long frame)> afterSwap;
    // Asked before every frame: true ends the loop (a script that finished or failed).
    std::function<bool()> finished;
};

class WindowedRunner {
  public:
    static constexpr int kNoDisplayStatus = 3;
    static constexpr int kScreenshotFailedStatus = 4;

    // Runs until quit or the frame count; returns the process exit status: 0, kNoDisplayStatus
    // with a message pointing to --headless when no window can be opened, or
    // kScreenshotFailedStatus. Input comes from SDL unless a source is already set (the bot).
    // A window close calls Application::NotifyQuit.
    static int Run(World& world, const RunnerOptions& options);
    // Writes the current frame of the active renderer as a PNG; false with a log line on failure.
    static bool SaveScreenshot(const std::string& path);
    // A fresh "hedgehop-YYYYMMDD-HHMMSS.png" style path in the user's data folder.
    static std::string NextScreenshotPath();
};

} // namespace engine
