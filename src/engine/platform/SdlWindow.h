#pragma once
// The game window: SDL2 with an OpenGL ES 3.0 context, resizable and high-DPI aware, with
// fullscreen toggling. Works on desktop GL drivers, Mesa's llvmpipe under Xvfb and SDL's
// offscreen driver with no X server at all.
#include <string>

#include "engine/platform/WindowBounds.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Hedgehop";
    int width = 1280; // in window coordinates; the drawable may be larger on high-DPI screens
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;    // for tests and screenshots
    bool keepAspect = true; // a window dragged to a new size keeps its shape
};

class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window and its GL context; on failure returns false and Error() says why.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const { return window != nullptr; }
    const std::string& Error() const { return error; }

    void ToggleFullscreen();
    // After the user resized the window: restores its aspect when asked to, then refreshes sizes.
    void OnResized();
    bool IsFullscreen() const { return fullscreen; }
    // Size of the drawable in pixels; also written to Application::screenWidth/Height.
    void RefreshSize();
    int DrawableWidth() const { return drawableWidth; }
    int DrawableHeight() const { return drawableHeight; }
    void Swap();
    SDL_Window* Handle() const { return window; }

    const WindowBounds& Bounds() const { return bounds; }

  private:
    void ApplyBounds(int requestedWidth, int requestedHeight);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string error;
    bool fullscreen = false;
    bool ownsVideo = false;
    int drawableWidth = 0, drawableHeight = 0;
    bool keepAspect = true;
    float aspect = 16.0f / 9.0f;
    WindowBounds bounds{480, 270, 8192, 8192};
    int lastWidth = 0, lastHeight = 0; // window size after the last resize we accepted
};

} // namespace engine
