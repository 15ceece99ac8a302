#pragma once
// One hidden 1280x720 window with its GL ES context and renderer for the whole benchmark
// process, shared by every benchmark that draws: llvmpipe held to two threads, SDL's offscreen
// driver when there is no display.
#include <string>

#include "engine/platform/SdlWindow.h"
#include "engine/render/GlesRenderer.h"

namespace bench {

struct GlContext {
    static constexpr int kWidth = 1280, kHeight = 720;
    static GlContext& Get();

    engine::SdlWindow window;
    engine::GlesRenderer renderer;
    bool ok = false;
    std::string error;

private:
    GlContext();
};

} // namespace bench
