/*
 * Converts between track coordinates (t, v) and local positions. A straight piece is a plain
 * offset; a corner is polar about the pivot, with t as the angle and v as a shift in radius.
 * Position and Locate must stay exact inverses, so a change of sign or pivot belongs in both, and
 * in Heading.
 */
#include "content/terrain/TrackFrame.h"

#include <cmath>

namespace content {

using game::TerrainDirection;

engine::Vector2 TrackFrame::Pivot() const {
    // (x, z) of the square's corner on the inside of the turn.
    return direction == TerrainDirection::Left ? engine::Vector2(0, 0) : engine::Vector2(0, kSide);
}

engine::Vector3 TrackFrame::Position(float t, float v) const {
    if (!IsCorner()) return {-t * kLength, 0, kHalf + v};
    const engine::Vector2 p = Pivot();
    const float a = t * engine::Mathf::PI / 2;
    if (direction == TerrainDirection::Left) {
        const float r = kHalf + v; // the right-hand side is the outside of a left turn
        return {p.x - r * std::sin(a), 0, p.y + r * std::cos(a)};
    }
    // In a right turn the right-hand side faces the pivot, so v = 30 gives radius 120, against 180
    // in a left turn.
    const float r = kHalf - v;
    return {p.x - r * std::sin(a), 0, p.y - r * std::cos(a)};
}

engine::Vector3 TrackFrame::Heading(float t) const {
    if (!IsCorner()) return {-1, 0, 0};
    const float a = t * engine::Mathf::PI / 2;
    if (direction == TerrainDirection::Left) return {-std::cos(a), 0, -std::sin(a)};
    return {-std::cos(a), 0, std::sin(a)};
}

TrackPoint TrackFrame::Locate(float x, float z) const {
    if (!IsCorner()) return {-x / kLength, z - kHalf};
    const engine::Vector2 p = Pivot();
    const float dx = p.x - x; // >= 0 inside the square
    const float dz = direction == TerrainDirection::Left ? z - p.y : p.y - z;
    const float r = std::sqrt(dx * dx + dz * dz);
    // Zero at the entry edge; t is not clamped for points outside the square.
    const float a = std::atan2(dx, dz);
    const float t = a / (engine::Mathf::PI / 2);
    return {t, direction == TerrainDirection::Left ? r - kHalf : kHalf - r};
}

} // namespace content
