#pragma once
// One interface over the drawing backends: OpenGL ES 3.0 in a window, and a null one headless.
#include <string>

namespace engine {

class World;

// The passes of a frame, in the order they are drawn (UI last, over the scaled scene).
enum class RenderPass { Clear, Cull, Opaque, Sky, Transparent, Effects, Resolve, UI, Count };

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // Milliseconds each pass took, filled only while pass timing is on: the renderer then waits
    // for the driver after every pass, which costs the overlap of CPU and raster work.
    float passMs[static_cast<int>(RenderPass::Count)] = {};
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void WarmupShaders() {}
    virtual void Render(World& world) = 0;
    // Reads the last frame back as RGBA rows, top row first; false when there is nothing to read.
    virtual bool ReadPixels(int& width, int& height, std::string& rgba) {
        (void)width, (void)height, (void)rgba;
        return false;
    }
    const RenderStats& Stats() const { return stats; }
    // For measurements: time each pass of the frames drawn from now on (see RenderStats).
    void SetPassTiming(bool on) { passTiming = on; }

  protected:
    bool passTiming = false;
    RenderStats stats;
};

class NullRenderer : public Renderer {
  public:
    void Render(World&) override {}
};

} // namespace engine
