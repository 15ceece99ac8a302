#pragma once
// The blended effect geometry of one frame, in draw order, with an index list of its own: soft
// discs (particles, blob shadows) as octagons that hug the part of the disc that shows, since a
// software rasteriser shades and blends every pixel a quad covers, corners too; ribbons (trails)
// as quads. No GL here: the renderer uploads what is gathered.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

class EffectBatch {
  public:
    struct Vertex {
        float position[3];
        // u and v across the shape (a ribbon has u = 0, so its fade runs across it alone); the
        // fade's scale and offset along the radius.
        float shape[4];
        uint8_t color[4];
    };
    static constexpr int kDiscCorners = 8;

    void Clear();
    bool Empty() const { return indices.empty(); }
    // A disc of radius 1 along `axisA` and `axisB` about `center`; `softness` is the share of the
    // radius that fades out.
    void AddDisc(const Vector3& center, const Vector3& axisA, const Vector3& axisB, const Color& color,
                 float softness);
    // A band across v (-1..1 over its width), soft toward both edges.
    void AddRibbon(const Vector3 corners[4], const Color& color, float softness);
    // How far out, in disc radii, the octagon's sides lie: past it the disc's fade leaves less
    // than one step of an 8-bit channel, so nothing visible is cut away.
    static float DiscReach(float softness);
    // What a disc adds at `radius` (in disc radii) at full alpha, as the effect shader works it out.
    static float DiscAlpha(float radius, float softness);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

  private:
    void Push(const Vector3& position, float u, float v, float softness, const uint8_t rgba[4]);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace engine
