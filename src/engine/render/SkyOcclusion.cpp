#include "engine/render/SkyOcclusion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Whether the square from (x, z) with side `side` shares any point with the outline through the
// four points (convex, in order round it, as a cell's corner rays give them): no edge of the
// outline has the square wholly outside it. The square lies within the outline's box already.
bool Touches(const Vector3 q[4], float x, float z, float side) {
    float turn = 0; // which way the outline runs round
    for (int i = 0; i < 4; ++i) {
        const Vector3 &a = q[i], &b = q[(i + 1) % 4];
        turn += (b.x - a.x) * (b.z + a.z);
    }
    const float inward = turn > 0 ? -1.0f : 1.0f; // clockwise: the inside is to the right
    for (int i = 0; i < 4; ++i) {
        const Vector3 &a = q[i], &b = q[(i + 1) % 4];
        // The edge's normal toward the outline's inside; the square's corner farthest along it.
        const float nx = -(b.z - a.z) * inward, nz = (b.x - a.x) * inward;
        const float far = (nx > 0 ? x + side : x) * nx + (nz > 0 ? z + side : z) * nz;
        if (far < a.x * nx + a.z * nz) return false;
    }
    return true;
}
} // namespace

void SkyOcclusion::AddGround(const MeshFloor& floor, const Matrix4& model) {
    if (floor.Empty() || floor.cell <= 0 || count >= kMaxGrounds) return;
    if (floor.low.size() != static_cast<size_t>(floor.columns) * static_cast<size_t>(floor.rows) ||
        floor.high.size() != floor.low.size())
        return;
    // Each of the upper 3x3 entries within a hair of -1, 0 or 1, with y kept as it is.
    constexpr float kExact = 1e-4f;
    int turn[3][3];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            turn[c][r] = static_cast<int>(std::lround(model[c][r]));
            if (std::fabs(model[c][r] - static_cast<float>(turn[c][r])) > kExact) return;
        }
    if (turn[1][1] != 1 || turn[1][0] != 0 || turn[1][2] != 0 || turn[0][1] != 0 || turn[2][1] != 0 ||
        turn[0][0] * turn[2][2] - turn[2][0] * turn[0][2] != 1)
        return;
    if (count > 0 && std::fabs(floor.cell - step) > kExact * step) return;
    // The floor's corners in the world; both on the lattice of its cells.
    auto world = [&](float lx, float lz, float& x, float& z) {
        x = model[3][0] + static_cast<float>(turn[0][0]) * lx + static_cast<float>(turn[2][0]) * lz;
        z = model[3][2] + static_cast<float>(turn[0][2]) * lx + static_cast<float>(turn[2][2]) * lz;
    };
    float ax, az, bx, bz;
    world(floor.origin.x, floor.origin.y, ax, az);
    world(floor.origin.x + floor.cell * static_cast<float>(floor.columns),
          floor.origin.y + floor.cell * static_cast<float>(floor.rows), bx, bz);
    auto onLattice = [&](float v) { return std::fabs(v / floor.cell - std::round(v / floor.cell)) < 1e-3f; };
    if (!onLattice(ax) || !onLattice(az)) return;
    step = floor.cell;
    // The inverse of a turn is its transpose.
    grounds[count++] = Ground{&floor,           Vector3(model[3]),  turn[0][0],        turn[0][2],
                              turn[2][0],       turn[2][2],         std::min(ax, bx), std::min(az, bz),
                              std::max(ax, bx), std::max(az, bz)};
    for (float h : floor.high)
        highest = std::max(highest, h + model[3][1]);
}

bool SkyOcclusion::At(float x, float z, Cell& out) const {
    // Asked point after point along rays, so the ground that held the last one is asked first.
    for (int n = 0; n < count; ++n) {
        const int i = (last + n) % count;
        const Ground& g = grounds[i];
        if (x < g.x0 || x >= g.x1 || z < g.z0 || z >= g.z1) continue;
        const MeshFloor& f = *g.floor;
        const float dx = x - g.offset.x, dz = z - g.offset.z;
        const float u = (static_cast<float>(g.xx) * dx + static_cast<float>(g.xz) * dz - f.origin.x) / f.cell;
        const float v = (static_cast<float>(g.zx) * dx + static_cast<float>(g.zz) * dz - f.origin.y) / f.cell;
        const int column = std::clamp(static_cast<int>(u), 0, f.columns - 1);
        const int row = std::clamp(static_cast<int>(v), 0, f.rows - 1);
        const size_t k = static_cast<size_t>(row) * static_cast<size_t>(f.columns) + static_cast<size_t>(column);
        out = Cell{f.low[k] + g.offset.y, f.high[k] + g.offset.y};
        last = i;
        return true;
    }
    return false;
}

// Whether the floors' squares together cover the box, with no gap: cut along every square's
// edges inside it, each piece must lie in one.
bool SkyOcclusion::Covered(float x0, float z0, float x1, float z1) const {
    float xs[2 * kMaxGrounds + 2], zs[2 * kMaxGrounds + 2];
    int nx = 0, nz = 0;
    xs[nx++] = x0, xs[nx++] = x1, zs[nz++] = z0, zs[nz++] = z1;
    for (int i = 0; i < count; ++i) {
        const Ground& g = grounds[i];
        for (float x : {g.x0, g.x1})
            if (x > x0 && x < x1) xs[nx++] = x;
        for (float z : {g.z0, g.z1})
            if (z > z0 && z < z1) zs[nz++] = z;
    }
    std::sort(xs, xs + nx);
    std::sort(zs, zs + nz);
    for (int i = 0; i + 1 < nx; ++i)
        for (int j = 0; j + 1 < nz; ++j) {
            const float x = (xs[i] + xs[i + 1]) * 0.5f, z = (zs[j] + zs[j + 1]) * 0.5f;
            bool in = false;
            for (int k = 0; k < count && !in; ++k)
                in = x >= grounds[k].x0 && x <= grounds[k].x1 && z >= grounds[k].z0 && z <= grounds[k].z1;
            if (!in) return false;
        }
    return true;
}

// Every square of the lattice that the outline through the four points (in order round it)
// touches has its floor at or above `top`, and ground lies under the whole box from the eye to
// the outline: every ray between the corners is then below the ground where it reaches the
// outline, and met the ground on its way there.
bool SkyOcclusion::Below(const Vector3 q[4], float top, float reach) const {
    float x0 = eye.x, x1 = eye.x, z0 = eye.z, z1 = eye.z;
    float qx0 = 1e30f, qx1 = -1e30f, qz0 = 1e30f, qz1 = -1e30f;
    Cell c;
    for (int i = 0; i < 4; ++i) { // the corners' own squares first: where it fails soonest
        if (glm::length(q[i] - eye) >= reach || !At(q[i].x, q[i].z, c) || c.low < top) return false;
        qx0 = std::min(qx0, q[i].x), qx1 = std::max(qx1, q[i].x);
        qz0 = std::min(qz0, q[i].z), qz1 = std::max(qz1, q[i].z);
    }
    const int ix0 = static_cast<int>(std::floor(qx0 / step)), ix1 = static_cast<int>(std::floor(qx1 / step));
    const int iz0 = static_cast<int>(std::floor(qz0 / step)), iz1 = static_cast<int>(std::floor(qz1 / step));
    if ((ix1 - ix0 + 1) * (iz1 - iz0 + 1) > kMostCells) return false;
    for (int ix = ix0; ix <= ix1; ++ix)
        for (int iz = iz0; iz <= iz1; ++iz) {
            const float sx = static_cast<float>(ix) * step, sz = static_cast<float>(iz) * step;
            if (!Touches(q, sx, sz, step)) continue;
            if (!At(sx + step * 0.5f, sz + step * 0.5f, c) || c.low < top) return false;
        }
    x0 = std::min(x0, qx0), x1 = std::max(x1, qx1), z0 = std::min(z0, qz0), z1 = std::max(z1, qz1);
    return Covered(x0, z0, x1, z1);
}

// The corner rays where they reach `height`, all on one level.
bool SkyOcclusion::Level(const Vector3 corners[4], float height, float reach) const {
    Vector3 q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = eye + corners[i] * ((height - eye.y) / corners[i].y);
    return Below(q, height, reach);
}

// The corner rays where they meet the upright wall `distance` out from the eye across `ahead`
// (level, unit length): for rays near level, which reach any one height far apart. The four
// points lie on a line across the wall; the outline is that line made a hair thick.
bool SkyOcclusion::Wall(const Vector3 corners[4], const Vector3& ahead, float distance, float reach) const {
    const Vector3 side(-ahead.z, 0, ahead.x);
    float s0 = 1e30f, s1 = -1e30f, top = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const float toward = corners[i].x * ahead.x + corners[i].z * ahead.z;
        if (toward <= 1e-4f * glm::length(corners[i])) return false;
        const Vector3 p = eye + corners[i] * (distance / toward);
        const float s = glm::dot(p - eye, side);
        s0 = std::min(s0, s), s1 = std::max(s1, s), top = std::max(top, p.y);
    }
    const Vector3 centre = eye + ahead * distance, thick = ahead * (step * 0.01f);
    const Vector3 a = centre + side * s0, b = centre + side * s1;
    const Vector3 q[4] = {a - thick, b - thick, b + thick, a + thick};
    return Below(q, top, reach);
}

void SkyOcclusion::SetEye(const Vector3& at, float near) {
    eye = at;
    // The eye above the ground around it by more than the near plane, so no ground it meets is
    // clipped: past the squares next to its own, the ground is a square's side away.
    eyeClear = count > 0;
    Cell c;
    for (int dx = -1; dx <= 1 && eyeClear; ++dx)
        for (int dz = -1; dz <= 1 && eyeClear; ++dz)
            eyeClear = At(eye.x + static_cast<float>(dx) * step, eye.z + static_cast<float>(dz) * step, c) &&
                       eye.y - near > c.high;
}

bool SkyOcclusion::Hides(const Vector3 corners[4], float reach) const {
    if (!eyeClear) return false;
    Cell c;
    // All four corner rays climbing (or all falling) reach one height; heights to try are where
    // the steepest, walked out from the eye, is below the floor of the cell it is over. It
    // reaches a height nearest of the four; the others reach it farther out, up the slope that
    // hid the first. Rays on both sides of level go to the walls.
    const float sign = corners[0].y > 0 ? 1.0f : -1.0f;
    int steepest = 0;
    float steepness = 0;
    for (int i = 0; i < 4; ++i) {
        const float across = std::hypot(corners[i].x, corners[i].z);
        if (corners[i].y * sign <= 1e-4f * glm::length(corners[i]) || across < 1e-4f)
            return HidesNearLevel(corners, reach);
        if (corners[i].y * sign / across > steepness) steepness = corners[i].y * sign / across, steepest = i;
    }
    const Vector3& lead = corners[steepest];
    const Vector3 walk = lead * (step / std::hypot(lead.x, lead.z));
    int tried = 0;
    // A climbing ray above the highest ground meets none farther out.
    for (Vector3 p = eye + walk; tried < kCandidates && glm::length(p - eye) < reach && (sign < 0 || p.y <= highest);
         p += walk) {
        if (!At(p.x, p.z, c)) break;
        if (p.y > c.low) continue;
        ++tried;
        if (Level(corners, p.y, reach)) return true;
    }
    return HidesNearLevel(corners, reach);
}

// Walls across the middle ray's way, where the middle ray is below the floor.
bool SkyOcclusion::HidesNearLevel(const Vector3 corners[4], float reach) const {
    Vector3 mid(0);
    for (int i = 0; i < 4; ++i)
        mid += glm::normalize(corners[i]);
    const float across = std::hypot(mid.x, mid.z);
    if (across < 1e-4f) return false;
    const Vector3 ahead(mid.x / across, 0, mid.z / across);
    int tried = 0;
    Cell c;
    for (float d = step; tried < kCandidates && d < reach; d += step) {
        const Vector3 p = eye + mid * (d / across);
        if (mid.y > 0 && p.y > highest) return false;
        if (!At(p.x, p.z, c)) return false;
        if (p.y > c.low) continue;
        ++tried;
        if (Wall(corners, ahead, d, reach)) return true;
    }
    return false;
}

} // namespace engine
