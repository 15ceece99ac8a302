/*
 * Runs the game in a window: Run opens the window and the renderer, then repeats events, quit
 * checks, step, draw, screenshot and swap until something ends the loop. The renderer is published
 * through activeRenderer for as long as Run uses it, which lets SaveScreenshot work from inside
 * the callbacks and fail cleanly outside them. Run also borrows the global input source and
 * headless flag, and hands both back at the end.
 */
#include "engine/platform/WindowedRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Application.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr float kMaxFrameTime = 0.25f; // a stall (dragging the window) is not a leap in the game
GlesRenderer* activeRenderer = nullptr;

void ApplyScreenSleep() {
    // Kept between calls, so SDL is told only when the setting changes, not every frame.
    static int applied = -2;
    if (applied == Application::sleepTimeout) return;
    applied = Application::sleepTimeout;
    if (Application::sleepTimeout == Application::kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
} // namespace

bool WindowedRunner::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::string pixels;
    if (!activeRenderer || !activeRenderer->ReadPixels(w, h, pixels)) {
        Log::Error("screenshot not written: there is no frame to read");
        return false;
    }
    if (!PngWriter::Write(path, w, h, pixels)) return false;
    Log::Info("screenshot written to " + path);
    return true;
}

std::string WindowedRunner::NextScreenshotPath() {
    std::filesystem::path folder = Application::userDataFolder.empty()
                                       ? std::filesystem::path(".")
                                       : std::filesystem::path(Application::userDataFolder);
    folder /= "screenshots";
    // With an error code nothing throws here; a folder that could not be made shows up when the
    // PNG is written.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::time_t now = std::time(nullptr);
    // This plain name stays if the local time cannot be had. A full stamp takes 24 characters and
    // its terminator, so 32 is enough.
    char stamp[32] = "hedgehop";
    if (std::tm* tm = std::localtime(&now)) std::strftime(stamp, sizeof stamp, "hedgehop-%Y%m%d-%H%M%S", tm);
    // A second shot within the same second becomes "-1", a third "-2". When exists fails it
    // returns false, so an unreadable folder ends the search too.
    for (int n = 0;; ++n) {
        std::string name = stamp;
        if (n > 0) name.append("-").append(std::to_string(n));
        name.append(".png");
        std::filesystem::path p = folder / name;
        if (!std::filesystem::exists(p, ec)) return p.string();
    }
}

int WindowedRunner::Run(World& world, const RunnerOptions& o) {
    SdlWindow window;
    if (!window.Open(o.window)) {
        std::fprintf(
            stderr,
            "hedgehop: %s\n"
            "hedgehop: no window can be shown here. Run with --headless to play without a display,\n"
            "          or start it under xvfb-run, or with SDL_VIDEODRIVER=offscreen for screenshots.\n",
            window.Error().c_str());
        return kNoDisplayStatus;
    }
    // Declared after the window, so it is destroyed first, while the window is still there.
    GlesRenderer renderer;
    if (!renderer.Initialize()) {
        std::fprintf(stderr, "hedgehop: this display's OpenGL ES 3.0 cannot run the game's shaders; "
                             "run with --headless instead.\n");
        return kNoDisplayStatus;
    }
    // Both early returns lie above this point, so they have no global state to put back.
    bool wasHeadless = Application::headless;
    Application::headless = false;
    renderer.WarmupShaders();
    activeRenderer = &renderer;
    SdlInputSource sdlInput(&window);
    InputSource* previous = Input::Source();
    // An explicit source wins, then one that was already set, then SDL.
    if (o.input)
        Input::SetSource(o.input);
    else if (!previous)
        Input::SetSource(&sdlInput);

    int status = 0;
    long frame = 0;
    bool quitByWindow = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (true) {
        // Pumped even when another source plays the game: closing, resizing and the function keys
        // arrive through here.
        sdlInput.Pump();
        if (sdlInput.TakeFullscreenToggle()) window.ToggleFullscreen();
        if (sdlInput.TakeResize()) window.OnResized();
        bool shotRequested = sdlInput.TakeScreenshotRequest();
        if (sdlInput.QuitRequested()) {
            quitByWindow = true;
            break;
        }
        if (Application::QuitRequested() || (o.finished && o.finished())) break;
        ApplyScreenSleep();

        Uint64 now = SDL_GetPerformanceCounter();
        float measured = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        // A two second stall advances the game by 0.25 s. A fixed frame time is used as given,
        // without the clamp.
        float dt = o.fixedFrameTime > 0 ? o.fixedFrameTime : std::clamp(measured, 0.0f, kMaxFrameTime);
        if (o.beforeStep) o.beforeStep(world, frame);
        const int scenesBefore = world.SceneLoadCount();
        // A custom step replaces the polling as well, so it has to read the input itself.
        if (o.step) {
            o.step(dt);
        } else {
            Input::Poll();
            world.Step(dt);
        }
        ++frame;
        // `frame` is already counted up: with frames = 3 the third pass is the last.
        bool lastFrame = o.frames >= 0 && frame >= o.frames;
        // A scene built at the end of this frame has run none of its Starts: its camera is not
        // placed and its managers have not hidden what waits. The last picture stays up a frame
        // longer instead of showing it half made.
        const bool drawn = world.SceneLoadCount() == scenesBefore || lastFrame;
        if (drawn) {
            renderer.Render(world);
            if (o.afterRender) o.afterRender();
        }
        // Read before the swap, after which GL no longer promises what the back buffer holds.
        if (lastFrame && !o.screenshotPath.empty() && !SaveScreenshot(o.screenshotPath))
            status = kScreenshotFailedStatus;
        if (shotRequested && drawn) SaveScreenshot(NextScreenshotPath());
        if (drawn) window.Swap();
        if (o.afterSwap) o.afterSwap(frame - 1);
        if (lastFrame) break;
        // Hold the frame rate the game asked for. A swap that waits for the display already does;
        // some drivers report a swap interval and do not wait (offscreen, virtual displays).
        int target = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        // At 60 frames a second, 6 ms spent leaves 10.67 ms, cut to a 10 ms delay. Waits of 2 ms
        // or less are skipped, and fixed-time runs are not held back at all.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        double wait = 1.0 / target - spent;
        if (o.fixedFrameTime <= 0 && wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    if (o.frames < 0 && !o.screenshotPath.empty() && !SaveScreenshot(o.screenshotPath))
        status = kScreenshotFailedStatus;
    // Only a window close needs announcing; the other ways out began with the application or the
    // caller.
    if (quitByWindow) Application::NotifyQuit();
    // sdlInput dies with this call, so the global pointer must not keep it. A source that a
    // callback put in meanwhile is left alone.
    if (Input::Source() == &sdlInput || Input::Source() == o.input) Input::SetSource(previous);
    activeRenderer = nullptr;
    Application::headless = wasHeadless;
    return status;
}

} // namespace engine
