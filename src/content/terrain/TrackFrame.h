#pragma once
// The track through a terrain piece, in the piece's own space. A piece covers x from -300 to 0 and
// z from 0 to 300; the track enters at (0, 150) heading -x. A straight piece leaves at (-300, 150);
// a corner turns a quarter circle of radius 150 about a corner of the square and leaves through a
// side. Points are described by how far along the track they lie (t, 0 at the entry, 1 at the exit)
// and how far to its right (v); at the entry and exit edges v is the same measure for every piece,
// which is what lets any piece follow any other without a seam.
#include "engine/math/Mathf.h"
#include "game/world/TerrainDirection.h"

namespace content {

struct TrackPoint {
    float t = 0; // 0..1 along the track
    float v = 0; // to the right of the track, units
};

class TrackFrame {
public:
    static constexpr float kSide = 300.0f;
    static constexpr float kHalf = 150.0f;
    static constexpr float kLength = 300.0f;                           // straight
    static constexpr float kArcLength = kHalf * engine::Mathf::PI / 2; // corner

    explicit TrackFrame(game::TerrainDirection direction) : direction(direction) {}

    bool IsCorner() const {
        return direction == game::TerrainDirection::Left || direction == game::TerrainDirection::Right;
    }
    float Length() const { return IsCorner() ? kArcLength : kLength; }

    // Local position (y = 0) of the point at (t, v).
    engine::Vector3 Position(float t, float v) const;
    // Heading of the track at t, in local space.
    engine::Vector3 Heading(float t) const;
    // The inverse: where a local point lies relative to the track.
    TrackPoint Locate(float x, float z) const;

    game::TerrainDirection direction;

private:
    // The corner the track turns about, and which way the right-hand side points from it.
    engine::Vector2 Pivot() const;
};

} // namespace content
