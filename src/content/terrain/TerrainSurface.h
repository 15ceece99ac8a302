#pragma once
// The ground of one terrain piece: its height and colour everywhere in the piece's square. Each
// kind has a cross profile (a valley for forest, dunes for desert, a strait between cliffs for
// water) that depends only on the distance from the track at the entry and exit edges, with its
// relief faded in between, so pieces of a kind join without seams; a transition blends two kinds
// along the track. The sea is open, with islands, and reefs where the track bends, so boats and
// helicopters coming in from the side have room.
#include <cstdint>

#include "content/terrain/PieceNoise.h"
#include "content/terrain/TrackFrame.h"
#include "engine/math/Mathf.h"

namespace content {

enum class GroundKind { Forest, Desert, Water };

class TerrainSurface {
public:
    // Ground along the track and beside it stays at most this high, under the plane's lowest reach.
    static constexpr float kCorridorHalfWidth = 18.0f;

    TerrainSurface(GroundKind from, GroundKind to, const TrackFrame& frame, uint32_t seed);

    float Height(float x, float z) const;
    // How far the piece has turned from its entry kind into its exit kind at t (0..1).
    float Blend(float t) const;
    // Share of `kind` at a local point.
    float Share(GroundKind kind, float x, float z) const;
    engine::Color GroundColor(const engine::Vector3& centroid, float upness) const;
    bool HasWater() const { return from == GroundKind::Water || to == GroundKind::Water; }
    // Distance from the track of the walls that stop a plane leaving it: where a kind's ground
    // rises above the plane's flying band, or where the reefs of a corner at sea stand.
    float WallOffset(GroundKind kind) const;

    const TrackFrame& Frame() const { return frame; }
    GroundKind From() const { return from; }
    GroundKind To() const { return to; }

private:
    // An island out in the open sea, clear of the track.
    struct Island {
        engine::Vector2 at; // local x, z
        float radius, height;
    };
    static constexpr int kMaxIslands = 4;

    void PlaceIslands();
    float IslandHeight(float x, float z) const;
    float KindHeight(GroundKind kind, float x, float z, const TrackPoint& p) const;
    float Coast(float x, float z, const TrackPoint& p) const;
    engine::Color KindColor(GroundKind kind, const engine::Vector3& c, float upness, const TrackPoint& p) const;

    GroundKind from, to;
    TrackFrame frame;
    PieceNoise noise;
    Island islands[kMaxIslands] = {};
    int islandCount = 0;
};

} // namespace content
