#pragma once
// One interface over the drawing backends: OpenGL ES 3.0 in a window, and a null one headless.
#include <string>

namespace engine {

class World;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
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

  protected:
    RenderStats stats;
};

class NullRenderer : public Renderer {
  public:
    void Render(World&) override {}
};

} // namespace engine
