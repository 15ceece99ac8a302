#include "content/terrain/TerrainSurface.h"

#include <algorithm>
#include <cmath>

#include "content/terrain/TerrainPalette.h"

namespace content {

namespace pal = terrain_palette;
using engine::Color;
using engine::Mathf::Clamp01;

namespace {

float S(float x) {
    x = Clamp01(x);
    return x * x * (3 - 2 * x);
}
float Ramp(float x, float a, float b) { return Clamp01((x - a) / (b - a)); }

// Corridor levels: land sits clear of the water line, the sea floor well under it.
constexpr float kForestFloor = 0.6f;
constexpr float kDesertFloor = 0.8f;
constexpr float kSeaFloor = -9.0f;
constexpr float kBeachTop = 1.3f;
constexpr float kShoreAt = 0.45f; // along a transition, where the coast crosses the track

float Floor(GroundKind k) {
    switch (k) {
    case GroundKind::Forest: return kForestFloor;
    case GroundKind::Desert: return kDesertFloor;
    default: return kSeaFloor;
    }
}

} // namespace

TerrainSurface::TerrainSurface(GroundKind from, GroundKind to, const TrackFrame& frame, uint32_t seed)
    : from(from), to(to), frame(frame), noise(seed) {}

float TerrainSurface::WallOffset(GroundKind kind) {
    switch (kind) {
    case GroundKind::Forest: return 44.0f;
    case GroundKind::Desert: return 50.0f;
    default: return 64.0f;
    }
}

float TerrainSurface::Blend(float t) const { return from == to ? 0.0f : S((t - 0.2f) / 0.6f); }

// Height above the kind's corridor floor.
float TerrainSurface::KindHeight(GroundKind kind, float x, float z, const TrackPoint& p) const {
    const float f = std::sin(engine::Mathf::PI * Clamp01(p.t)); // relief fades out at the joins
    float a = std::fabs(p.v);
    const float side = p.v < 0 ? noise.Hash(3, 1) * 0.6f - 0.25f : noise.Hash(4, 1) * 0.6f - 0.25f;
    // A corner is banked by hills on both sides, so flying on or turning wrong meets a slope.
    const float bend = frame.IsCorner() && kind != GroundKind::Water ? 24 * S((a - 26) / 40) * f : 0.0f;
    switch (kind) {
    case GroundKind::Forest: {
        float base = 58 * S((a - 18) / 115) + std::max(0.0f, a - 133) * 0.25f;
        float relief = (noise.Fractal(x * 0.018f, z * 0.018f) - 0.5f) * 28 * Ramp(a, 34, 80);
        float knolls = (noise.Smooth(x * 0.03f + 50, z * 0.03f) - 0.5f) * 0.8f * (1 - Ramp(a, 10, 18));
        return base * (1 + side * f) + (relief + knolls) * f + bend;
    }
    case GroundKind::Desert: {
        float base = 34 * S((a - 22) / 118) + std::max(0.0f, a - 140) * 0.2f;
        float phase = noise.Hash(9, 9) * 6.28f;
        float crest = 0.5f + 0.5f * std::sin(x * 0.05f + 2.2f * std::sin(z * 0.017f + phase) + phase);
        float dunes = crest * crest * 10 * Ramp(a, 26, 72);
        float relief = (noise.Fractal(x * 0.015f, z * 0.015f) - 0.5f) * 14 * Ramp(a, 40, 90);
        return base * (1 + side * f) + (dunes + relief) * f + bend;
    }
    default: {
        a += (noise.Smooth(x * 0.012f + 7, z * 0.012f) - 0.5f) * 18 * f; // coves and headlands
        float base = 50 * S((a - 46) / 52) + std::max(0.0f, a - 98) * 0.12f;
        float relief = (noise.Fractal(x * 0.022f, z * 0.022f) - 0.5f) * 18 * Ramp(a, 58, 100);
        return base + relief * f;
    }
    }
}

float TerrainSurface::Height(float x, float z) const {
    const TrackPoint p = frame.Locate(x, z);
    if (from == to) return Floor(from) + KindHeight(from, x, z, p);
    const float w = Blend(p.t);
    const float relief = KindHeight(from, x, z, p) * (1 - w) + KindHeight(to, x, z, p) * w;
    const GroundKind land = to == GroundKind::Water ? from : to;
    const float c = Coast(x, z, p);
    float floor;
    if (c < -30) floor = Floor(land);
    else if (c < 0) floor = Floor(land) + (kBeachTop - Floor(land)) * S((c + 30) / 30);
    else floor = kBeachTop + (kSeaFloor - kBeachTop) * S(c / 70);
    return floor + relief;
}

float TerrainSurface::Coast(float x, float z, const TrackPoint& p) const {
    // How far past the coast a point lies, toward the sea; headlands reach out at the sides.
    const bool landToSea = to == GroundKind::Water;
    const float along = (landToSea ? p.t - kShoreAt : (1 - kShoreAt) - p.t) * frame.Length();
    return along - 0.3f * std::fabs(p.v) + (noise.Smooth(x * 0.02f, z * 0.02f) - 0.5f) * 14;
}

float TerrainSurface::Share(GroundKind kind, float x, float z) const {
    const float w = Blend(frame.Locate(x, z).t);
    return (from == kind ? 1 - w : 0) + (to == kind ? w : 0);
}

Color TerrainSurface::KindColor(GroundKind kind, const engine::Vector3& c, float upness, const TrackPoint& p) const {
    const float steep = 1 - upness; // 0 flat .. 1 vertical
    const float wobble = noise.Smooth(c.x * 0.05f, c.z * 0.05f);
    switch (kind) {
    case GroundKind::Forest: {
        Color grass = pal::Mix(pal::kMeadow, pal::kGrass, Ramp(c.y, 1.5f, 10) + (wobble - 0.5f) * 0.5f);
        grass = pal::Mix(grass, pal::kDeepGrass, Ramp(c.y, 14, 45));
        Color rock = pal::Mix(pal::kForestRock, pal::kHighRock, Ramp(c.y, 30, 70));
        return pal::Mix(grass, rock, Ramp(steep, 0.32f, 0.5f));
    }
    case GroundKind::Desert: {
        Color sand = pal::Mix(pal::kSand, pal::kDuneCrest, Ramp(c.y, 4, 16) * 0.8f + (wobble - 0.5f) * 0.3f);
        Color rock = pal::Mix(pal::kSandstone, pal::kRedRock, Ramp(c.y, 12, 40));
        return pal::Mix(sand, rock, Ramp(steep, 0.3f, 0.5f));
    }
    default: {
        (void)p;
        if (c.y < -2.2f) return pal::Mix(pal::kSeabed, pal::kBeach, Ramp(c.y, -6, -2.2f));
        Color top = pal::Mix(pal::kBeach, pal::kCliffTop, Ramp(c.y, 1.8f, 5));
        Color cliff = pal::Mix(pal::kCliff, pal::kCliffDark, wobble);
        return pal::Mix(top, cliff, Ramp(steep, 0.25f, 0.42f));
    }
    }
}

Color TerrainSurface::GroundColor(const engine::Vector3& centroid, float upness) const {
    const TrackPoint p = frame.Locate(centroid.x, centroid.z);
    if (from == to) return KindColor(from, centroid, upness, p);
    const GroundKind land = to == GroundKind::Water ? from : to;
    // The hinterland's colours give way to shore and cliff as the coast nears.
    const float seaShare = Ramp(Coast(centroid.x, centroid.z, p), -40, 4);
    if (seaShare <= 0) return KindColor(land, centroid, upness, p);
    if (seaShare >= 1) return KindColor(GroundKind::Water, centroid, upness, p);
    return pal::Mix(KindColor(land, centroid, upness, p), KindColor(GroundKind::Water, centroid, upness, p), seaShare);
}

} // namespace content
