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
        // u and v across the shape, in disc radii (a ribbon has u = 0, so its fade runs across it
        // alone).
        float shape[2];
        // The fade as a polynomial in r squared, 1 + c1 q + c2 q^2 + c3 q^3 + c4 q^4: the same at
        // every corner.
        float fade[4];
        uint8_t color[4];
    };
    static constexpr int kDiscCorners = 8;

    void Clear();
    bool Empty() const { return indices.empty(); }
    // A disc of radius 1 along `axisA` and `axisB` about `center`; `softness` is the share of the
    // radius that fades out, at least 0.6.
    void AddDisc(const Vector3& center, const Vector3& axisA, const Vector3& axisB, const Color& color,
                 float softness);
    // A band across v (-1..1 over its width), soft toward both edges.
    void AddRibbon(const Vector3 corners[4], const Color& color, float softness);
    // How far out, in disc radii, the octagon's sides lie: past it the disc's fade, at the
    // disc's own `strength` (its alpha: a faint puff's rim shows less far out), leaves less than
    // one step of an 8-bit channel, so nothing visible is cut away.
    static float DiscReach(float softness, float strength = 1);
    // The fade a disc is meant to have at `radius` (in disc radii): full inside 1 - softness,
    // then a smooth step down to nothing at the rim.
    static float SmoothFade(float radius, float softness);
    // What a disc adds at `radius` at full alpha, as the effect shader works it out: the
    // polynomial of FadeCurve, with a negative value drawn as nothing (the blend clamps it).
    static float DiscAlpha(float radius, float softness);
    // c1..c4 of the polynomial closest to SmoothFade over the octagon, worst case first: no clamp
    // and no square root is left for the shader, which pays for every operation at every pixel.
    static const float* FadeCurve(float softness);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

  private:
    void Push(const Vector3& position, float u, float v, const float fade[4], const uint8_t rgba[4]);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace engine
