/*
 * Creates an SDL window with a GLES context and publishes its drawable size and DPI through
 * Application's static fields. Open builds the parts in order, then ApplyBounds sets the limits
 * and shape that later resizes are held to. OnResized compares the new size with the last one
 * recorded, corrects it and ends in RefreshSize, as ApplyBounds and a successful ToggleFullscreen
 * do. Close undoes Open and also cleans up when Open fails midway.
 */
#include "engine/platform/SdlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/GlLimits.h"

namespace engine {

namespace {
constexpr int kMinimumWidth = 480, kMinimumHeight = 270;

// Beyond this a window is never made, whatever the driver allows: the --size flag's own limit.
constexpr int kLargestSide = 8192;

SDL_GLContext TryContext(SDL_Window* window, int depthBits) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    return SDL_GL_CreateContext(window);
}
} // namespace

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::Open(const WindowOptions& o) {
    Close();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display could be opened: ") + SDL_GetError();
            return false;
        }
        // Set only when this object started the video subsystem, so Close leaves one started
        // elsewhere running.
        ownsVideo = true;
    }
    // Phones and tablets hold the game sideways; desktops ignore this.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // SDL reads these attributes while creating the window and context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                              o.height, flags);
    if (!window) {
        // The message is copied before Close, whose own SDL calls could replace it.
        error = std::string("the window could not be created: ") + SDL_GetError();
        Close();
        return false;
    }
    context = TryContext(window, 24);
    if (!context) context = TryContext(window, 16);
    if (!context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
    // Some drivers (Xvfb's) refuse a swap interval; frames are then paced by the runner.
    if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0) SDL_ClearError();
    fullscreen = o.fullscreen;
    keepAspect = o.keepAspect;
    ApplyBounds(o.width, o.height);
    return true;
}

// Bounds the window to what the context draws into (in window units on a high-DPI screen) and
// brings the requested size and shape within them.
void SdlWindow::ApplyBounds(int requestedWidth, int requestedHeight) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // With a 1280-wide window and a 2560-pixel drawable the density is 2, so a drawable limit of
    // 8192 pixels becomes 4096 window units.
    const float density = w > 0 && pw > w ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    const int side = static_cast<int>(static_cast<float>(GlLimits::LargestDrawableSide(kLargestSide)) / density);
    bounds = WindowBounds(kMinimumWidth, kMinimumHeight, side, side);
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    SDL_SetWindowMaximumSize(window, bounds.MaxWidth(), bounds.MaxHeight());
    // The max avoids dividing by zero; a zero or negative width gives a ratio that ClampAspect
    // replaces with the minimum size's shape.
    aspect = bounds.ClampAspect(static_cast<float>(requestedWidth) / static_cast<float>(std::max(requestedHeight, 1)));
    const WindowSize fitted = bounds.Fit({requestedWidth, requestedHeight}, aspect, true);
    if (!fullscreen && (fitted.width != w || fitted.height != h)) SDL_SetWindowSize(window, fitted.width, fitted.height);
    // Read back because the system may grant another size than the one asked for; OnResized
    // measures the next drag from this.
    SDL_GetWindowSize(window, &lastWidth, &lastHeight);
    RefreshSize();
}

// The context goes before the window it was made for, and the subsystem last. Cleared members make
// a second call harmless, and the error text is kept for Error().
void SdlWindow::Close() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo = false;
}

void SdlWindow::ToggleFullscreen() {
    if (!window) return;
    if (SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("fullscreen could not be switched: ") + SDL_GetError());
        return;
    }
    // Flipped only after SDL agreed, so a refused switch leaves the flag matching the window.
    fullscreen = !fullscreen;
    RefreshSize();
}

void SdlWindow::OnResized() {
    if (!window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Fullscreen and maximized sizes are the system's choice and are not corrected.
    if (!fullscreen && w > 0 && h > 0 && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)) {
        // Follow the edge the user dragged; the other one follows the shape, all within bounds.
        bool widthLed = std::abs(w - lastWidth) >= std::abs(h - lastHeight);
        // At 16:9, dragging 1280x720 to 1600x730 changes width by 320 and height by 10, so width
        // leads and the target is 1600x900, bounds permitting. A tie goes to width.
        WindowSize target = keepAspect ? bounds.Fit({w, h}, aspect, widthLed) : bounds.Clamp({w, h});
        // A one-unit difference is tolerated because Fit rounds to whole units; correcting it
        // would only cause further resize events.
        if (std::abs(target.width - w) > 1 || std::abs(target.height - h) > 1) {
            SDL_SetWindowSize(window, target.width, target.height);
            SDL_GetWindowSize(window, &w, &h);
        }
    }
    lastWidth = w, lastHeight = h;
    RefreshSize();
}

void SdlWindow::RefreshSize() {
    if (!window) return;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    // Falls back to window units when no drawable size is reported.
    if (drawableWidth <= 0 || drawableHeight <= 0) SDL_GetWindowSize(window, &drawableWidth, &drawableHeight);
    Application::screenWidth = drawableWidth;
    Application::screenHeight = drawableHeight;
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    // When the display or its DPI is unknown, screenDpi keeps its earlier value.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        int ww = 0, wh = 0;
        // For example, 110 DPI with a 2560-pixel drawable in a 1280-wide window gives 220.
        SDL_GetWindowSize(window, &ww, &wh);
        // A high-DPI drawable holds more pixels per inch than the window reports.
        Application::screenDpi =
            ww > 0 ? ddpi * static_cast<float>(drawableWidth) / static_cast<float>(ww) : ddpi;
    }
}

void SdlWindow::Swap() {
    if (window) SDL_GL_SwapWindow(window);
}

} // namespace engine
