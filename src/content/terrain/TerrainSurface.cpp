/*
 * Computes the height and colour of a terrain piece at a local (x, z). Height and GroundColor
 * first ask the frame for the point's (t, v), then combine a floor level with the relief of one
 * kind, or of two kinds weighted along the track. In a transition Coast gives a signed distance
 * past the shoreline, and both the floor and the colours follow it, so they have to stay in step.
 * Islands are placed once in the constructor and only read afterwards; the query methods change
 * nothing.
 */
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
// Straight 0..1 ramp from a to b, flat beyond them; a and b must differ because their difference
// is the divisor.
float Ramp(float x, float a, float b) { return Clamp01((x - a) / (b - a)); }

// Corridor levels: land sits clear of the water line, the sea floor well under it.
constexpr float kForestFloor = 0.6f;
constexpr float kDesertFloor = 0.8f;
constexpr float kSeaFloor = -9.0f;
// Higher than both land floors, so the ground swells slightly at the shore before it drops to the
// sea floor.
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
    : from(from), to(to), frame(frame), noise(seed) {
    // Runs in the body because placing islands reads both the frame and the noise, which must be
    // built first.
    if (from == GroundKind::Water && to == GroundKind::Water) PlaceIslands();
}

float TerrainSurface::WallOffset(GroundKind kind) const {
    switch (kind) {
    case GroundKind::Forest: return 44.0f;
    case GroundKind::Desert: return 50.0f;
    default: return frame.IsCorner() ? 50.0f : 64.0f;
    }
}

void TerrainSurface::PlaceIslands() {
    // A generator of its own, started from the piece's noise. The draws below are taken in a fixed
    // order, and a height is drawn only for an accepted island, so adding or moving a draw changes
    // the islands that follow.
    PieceNoise n(noise.Hash(77, 3) * 1e6f);
    const int wanted = frame.IsCorner() ? 1 : 2 + static_cast<int>(n.Next() * 2.99f);
    for (int i = 0; i < wanted && islandCount < kMaxIslands; ++i) {
        const float radius = n.Range(16, 34);
        const float side = (i % 2 == 0) == (n.Next() < 0.5f) ? 1.0f : -1.0f;
        // The nominal shore stays 32 units from the track: a radius of 20 puts the centre at least
        // 52 out.
        const float v = side * n.Range(32 + radius, 112);
        const float t = n.Range(0.25f, 0.75f);
        const engine::Vector3 p = frame.Position(t, v);
        // The centre must keep its radius plus 8 from every edge of the square. On a straight
        // piece a radius of 34 at v = -112 lands at z = 38, short of the required 42, and is
        // dropped without another try, so a piece can end up with fewer islands than wanted.
        if (p.x > -radius - 8 || p.x < -TrackFrame::kSide + radius + 8 || p.z < radius + 8 ||
            p.z > TrackFrame::kSide - radius - 8)
            continue;
        islands[islandCount++] = {{p.x, p.z}, radius, n.Range(6, 22)};
    }
}

// Height above the sea floor, not above the water: an island of height 6 rises 15 from a floor at
// -9. Where islands overlap the taller one wins, and the result is 0 away from them.
float TerrainSurface::IslandHeight(float x, float z) const {
    float top = 0;
    for (int i = 0; i < islandCount; ++i) {
        const Island& island = islands[i];
        const float d = glm::length(engine::Vector2(x, z) - island.at);
        const float wobble = 0.8f + 0.4f * noise.Smooth(x * 0.06f + static_cast<float>(i) * 13, z * 0.06f);
        const float k = 1 - d / (island.radius * wobble);
        // Beyond the shore k is negative, and a fractional power of it would not be a number.
        if (k <= 0) continue;
        top = std::max(top, (island.height - kSeaFloor) * std::pow(k, 0.7f) * std::min(1.0f, k * 3));
    }
    return top;
}

// Holds at 0 until t = 0.2 and at 1 from t = 0.8, so each end of a transition carries one kind's
// relief only.
float TerrainSurface::Blend(float t) const { return from == to ? 0.0f : S((t - 0.2f) / 0.6f); }

// Height above the kind's corridor floor.
float TerrainSurface::KindHeight(GroundKind kind, float x, float z, const TrackPoint& p) const {
    // Everything that depends on x, z or the seed must be multiplied by f. It is 0 at t = 0 and t
    // = 1, leaving just the profile in |v| that neighbouring pieces share.
    const float f = std::sin(engine::Mathf::PI * Clamp01(p.t)); // relief fades out at the joins
    float a = std::fabs(p.v);
    // One factor for each side of the track makes the banks uneven. It switches at v = 0 without a
    // step, because the base it scales is still 0 there.
    const float side = p.v < 0 ? noise.Hash(3, 1) * 0.6f - 0.25f : noise.Hash(4, 1) * 0.6f - 0.25f;
    // A corner is banked by hills on both sides, so flying on or turning wrong meets a slope.
    const float bend = frame.IsCorner() && kind != GroundKind::Water ? 24 * S((a - 26) / 40) * f : 0.0f;
    switch (kind) {
    case GroundKind::Forest: {
        // Flat to 18 units out, 58 high at 133, then a quarter unit per unit, so 150 out gives
        // 62.25.
        float base = 58 * S((a - 18) / 115) + std::max(0.0f, a - 133) * 0.25f;
        float relief = (noise.Fractal(x * 0.018f, z * 0.018f) - 0.5f) * 28 * Ramp(a, 34, 80);
        float knolls = (noise.Smooth(x * 0.03f + 50, z * 0.03f) - 0.5f) * 0.8f * (1 - Ramp(a, 10, 18));
        return base * (1 + side * f) + (relief + knolls) * f + bend;
    }
    case GroundKind::Desert: {
        float base = 34 * S((a - 22) / 118) + std::max(0.0f, a - 140) * 0.2f;
        float phase = noise.Hash(9, 9) * 6.28f;
        float crest = 0.5f + 0.5f * std::sin(x * 0.05f + 2.2f * std::sin(z * 0.017f + phase) + phase);
        // Squaring the crest narrows the ridges and widens the troughs: a half-height crest of 0.5
        // gives 2.5 of the 10 units.
        float dunes = crest * crest * 10 * Ramp(a, 26, 72);
        float relief = (noise.Fractal(x * 0.015f, z * 0.015f) - 0.5f) * 14 * Ramp(a, 40, 90);
        return base * (1 + side * f) + (dunes + relief) * f + bend;
    }
    default: {
        // Open sea over a rippled floor; islands out to the sides; reefs either side of a bend.
        float floor = (noise.Smooth(x * 0.03f, z * 0.03f) - 0.5f) * 3 * f;
        float reef = 0;
        if (frame.IsCorner()) {
            const float wall = WallOffset(GroundKind::Water);
            // With the corner wall at 50 the reef climbs between 38 and 58 units out, so moving
            // WallOffset moves the reef with it.
            reef = 40 * S((a - (wall - 12)) / 20) * f * (0.8f + 0.4f * noise.Fractal(x * 0.03f, z * 0.03f));
        }
        return std::max({floor, reef, IslandHeight(x, z) * f});
    }
    }
}

float TerrainSurface::Height(float x, float z) const {
    const TrackPoint p = frame.Locate(x, z);
    if (from == to) return Floor(from) + KindHeight(from, x, z, p);
    const float w = Blend(p.t);
    const float relief = KindHeight(from, x, z, p) * (1 - w) + KindHeight(to, x, z, p) * w;
    const GroundKind land = to == GroundKind::Water ? from : to;
    // Negative on land, positive at sea. On the track of a straight land-to-sea piece it runs from
    // about -135 at the entry to about 165 at the exit, past both bands below, so the edges meet
    // plain floor levels.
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
    // Mirrored for a sea-to-land piece, whose coast crosses the track at t = 0.55 instead of 0.45.
    // Multiplying by the length turns t into units.
    const float along = (landToSea ? p.t - kShoreAt : (1 - kShoreAt) - p.t) * frame.Length();
    return along - 0.3f * std::fabs(p.v) + (noise.Smooth(x * 0.02f, z * 0.02f) - 0.5f) * 14;
}

float TerrainSurface::Share(GroundKind kind, float x, float z) const {
    const float w = Blend(frame.Locate(x, z).t);
    // With equal kinds the blend is 0, so the matching kind gets exactly 1 rather than being
    // counted twice.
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
        // Steepness is ignored this deep. The mix reaches full beach colour at -2.2, where the
        // branch below also starts from beach, so flat ground shows no line.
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
