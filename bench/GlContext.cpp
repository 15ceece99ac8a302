/*
 * Opens the hidden window, then starts the renderer on it, once per process at the first Get(); a
 * failure leaves ok false and the reason in error.
 */
#include "GlContext.h"

#include <cstdlib>

#include "engine/platform/Application.h"

namespace bench {

GlContext::GlContext() {
    // The final 0 keeps a value already set outside, so both settings can be overridden from the
    // shell.
    setenv("LP_NUM_THREADS", "2", 0);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    o.resizable = false;
    o.vsync = false;
    if (!window.Open(o)) {
        error = window.Error();
        return;
    }
    ok = renderer.Initialize();
    if (!ok) {
        error = "the renderer did not initialise";
        return;
    }
    renderer.WarmupShaders();
    renderer.SetViewportSize(window.DrawableWidth(), window.DrawableHeight());
    engine::Application::screenWidth = window.DrawableWidth();
    engine::Application::screenHeight = window.DrawableHeight();
}

GlContext& GlContext::Get() {
    static GlContext context;
    return context;
}

} // namespace bench
