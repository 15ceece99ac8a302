#pragma once
// Opens a hidden window with a GL ES renderer for pixel tests, on SDL's offscreen driver unless
// the environment picks another. When no GL context can be made it says so loudly, since the
// caller then skips.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/QualitySettings.h"

namespace testgl {

enum class OpenResult { Ready, NoContext, RendererFailed };

inline OpenResult OpenOffscreen(engine::SdlWindow& window, engine::GlesRenderer& renderer, int width, int height,
                                const char* what, std::string& why) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.resizable = false;
    if (!window.Open(o)) {
        why = "no GL context: " + window.Error();
        std::fprintf(stderr, "\n*** %s SKIPPED: %s ***\n\n", what, why.c_str());
        return OpenResult::NoContext;
    }
    if (!renderer.Initialize()) return OpenResult::RendererFailed;
    engine::Application::screenWidth = width;
    engine::Application::screenHeight = height;
    renderer.SetViewportSize(width, height);
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kBalanced);
    return OpenResult::Ready;
}

} // namespace testgl

// In a fixture's SetUp: skips without a GL context, fails when the renderer cannot start.
#define OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, width, height, what)                                   \
    do {                                                                                                   \
        std::string openWhy;                                                                               \
        switch (testgl::OpenOffscreen(window, renderer, width, height, what, openWhy)) {                   \
        case testgl::OpenResult::NoContext: GTEST_SKIP() << openWhy; return;                              \
        case testgl::OpenResult::RendererFailed: FAIL() << "the GL ES renderer could not start"; return;   \
        case testgl::OpenResult::Ready: break;                                                             \
        }                                                                                                  \
    } while (0)
