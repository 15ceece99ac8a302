#pragma once
// The off-screen target the 3D scene is drawn into at a render scale below 1 or with
// multisampling, and its way onto the window. The scene lands in a colour texture, which one
// screen-covering draw stretches into the window with a filtered fetch: on a software
// rasteriser that costs a fraction of what a scaling framebuffer blit does, so a smaller scene
// pays. The depth buffer stays behind (nothing reads it after the scene), and the UI is drawn
// afterwards at the window's own size. A multisampled scene is resolved into the texture first,
// or straight into the window when it has the window's size. Needs a current GL context.
#include "engine/render/GlProgram.h"

namespace engine {

class SceneTarget {
  public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Sizes the target for a window of `width` x `height` drawn at `scale` with `samples` (0: none),
    // remaking it only when that changes. False when the driver cannot make it; the scene then
    // goes straight to the window.
    bool Prepare(int width, int height, float scale, int samples);
    // The framebuffer the scene is drawn into, and its size.
    unsigned Framebuffer() const { return samples > 0 ? multisampleFbo : textureFbo; }
    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }
    // Puts the scene on the window (framebuffer 0) at `windowWidth` x `windowHeight`; leaves the
    // window bound, with the depth test, culling and blending off.
    void Present(int windowWidth, int windowHeight);

  private:
    bool Make(int w, int h, int count, bool stretched);
    void Release();

    unsigned textureFbo = 0, texture = 0, depth = 0;
    unsigned multisampleFbo = 0, multisampleColor = 0, multisampleDepth = 0;
    unsigned vao = 0;
    GlProgram stretch;
    int width = 0, height = 0, samples = -1;
};

} // namespace engine
