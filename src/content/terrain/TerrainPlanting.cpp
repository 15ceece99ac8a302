/*
 * Appends plants, rocks and a landmark to the mesh builder that already holds a piece's ground.
 * The forest, desert and coast passes each walk a jittered grid over the whole piece and decide
 * cell by cell, from ground share, height, slope and two hash values, what grows there. Buttes and
 * sea stacks are placed singly instead, with numbers drawn in sequence from the shared noise, so
 * adding or moving a draw changes the ones after it. The builder keeps its colour, transform and
 * detail flags between calls, so each shape sets what it needs before adding faces.
 */
#include "content/terrain/TerrainPlanting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/terrain/TerrainPalette.h"

namespace content {

namespace pal = terrain_palette;
using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {
// Position of x between a and b, held to 0..1: Ramp(42, 32, 52) is 0.5. The two bounds must
// differ, since their difference is the divisor.
float Ramp(float x, float a, float b) { return engine::Mathf::Clamp01((x - a) / (b - a)); }
} // namespace

// The same seed gives the same planting. The unsigned product may wrap for large seeds, which is
// well defined.
TerrainPlanting::TerrainPlanting(MeshBuilder& builder, const TerrainSurface& surface, const TerrainPieceRecipe& recipe)
    : b(builder), surface(surface), recipe(recipe), noise(recipe.seed * 7919u + 13u) {}

// A piece spans x from -kSide to 0 and z from 0 to kSide, hence the negated margin on x. The
// comparisons are strict, so a point exactly on the margin is outside.
bool TerrainPlanting::Inside(float x, float z, float margin) const {
    return x < -margin && x > -TrackFrame::kSide + margin && z > margin && z < TrackFrame::kSide - margin;
}

// Takes track coordinates, t along the track and v signed to the side, and drops the point onto
// the relief. On water pieces that can be the sea floor, well below 0.
Vector3 TerrainPlanting::Ground(float t, float v) const {
    Vector3 p = surface.Frame().Position(t, v);
    p.y = surface.Height(p.x, p.z);
    return p;
}

// Calls fn at most once per grid cell with the ground point, its track position, the slope and two
// hash values. Those values depend on the cell indices, so a pass can reject a spot without
// shifting what later cells get.
template <typename Fn> void TerrainPlanting::Scatter(float spacing, Fn&& fn) {
    // Rounds down, so a strip narrower than one cell may stay empty at the far sides: 300 / 10.5
    // gives 28 cells, which cover 294 units.
    const int cells = static_cast<int>(TrackFrame::kSide / spacing);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            // With a hash from 0 to 1 the jitter is at most 0.4 of a cell either way, so a point
            // stays between 0.1 and 0.9 of its own cell and neighbours cannot coincide. The z line
            // swaps and offsets the indices to get a different value.
            float x = -(static_cast<float>(i) + 0.5f + (noise.Hash(i, j) - 0.5f) * 0.8f) * spacing;
            float z = (static_cast<float>(j) + 0.5f + (noise.Hash(j + 517, i) - 0.5f) * 0.8f) * spacing;
            if (!Inside(x, z, kEdgeMargin)) continue;
            TrackPoint p = surface.Frame().Locate(x, z);
            // Keeps a corridor of kClearance on both sides of the track line free of scattered
            // plants.
            if (std::fabs(p.v) < kClearance) continue;
            float y = surface.Height(x, z);
            // Rise per unit, from heights 4 units apart along x and along z, whichever is steeper.
            // A value of 1 is a 45 degree slope along that axis.
            float slope = std::max(std::fabs(surface.Height(x + 2, z) - surface.Height(x - 2, z)),
                                   std::fabs(surface.Height(x, z + 2) - surface.Height(x, z - 2))) / 4;
            fn(Vector3(x, y, z), p, slope, noise.Hash(i + 1999, j + 77), noise.Hash(i + 3001, j + 5));
        }
}

void TerrainPlanting::PlantAll() {
    // Far away in the fog the undersides and the trunks are left out (a pixel or two, mostly the
    // fog's colour); the crowns and the rocks keep their whole shape.
    b.SetFineUndersides(true);
    PlantForest();
    PlantDesert();
    PlantCoast();
    b.SetFineUndersides(false); // a landmark's tilted boxes (a windmill's sails) show their undersides
    PlantLandmark();
}

// --- single plants and rocks ---

void TerrainPlanting::Conifer(MeshBuilder& b, const Vector3& at, float s, bool light) {
    // The yaw comes from the position, so neighbouring trees differ without a noise draw. Only the
    // trunk is fine detail: the flag must be off again before the crown, or the crown would be
    // left out at a distance as well.
    b.SetFaceVariation(0.08f);
    b.SetTransform(at, Vector3(0, at.x * 7 + at.z * 3, 0), Vector3(s));
    b.SetFineDetail(true).SetColor(pal::kTrunk).AddFrustum(0.45f, 0.35f, 2.4f, 4, Vector3(0, 1.0f, 0), false);
    b.SetFineDetail(false);
    // The cones overlap, the lower from 1.6 to 7.2 and the upper from 5.3 to 9.9 before scaling,
    // so no gap shows between them. `light` swaps their two greens.
    b.SetColor(light ? pal::kConiferLight : pal::kConifer).AddCone(3.1f, 5.6f, 5, Vector3(0, 4.4f, 0));
    b.SetColor(light ? pal::kConifer : pal::kConiferLight).AddCone(2.2f, 4.6f, 5, Vector3(0, 7.6f, 0));
}

void TerrainPlanting::Broadleaf(MeshBuilder& b, const Vector3& at, float s, const Color& leaves) {
    b.SetFaceVariation(0.1f);
    b.SetTransform(at, Vector3(0, at.x * 5 - at.z * 11, 0), Vector3(s));
    b.SetFineDetail(true).SetColor(pal::kTrunk).AddFrustum(0.5f, 0.35f, 3.6f, 4, Vector3(0, 1.6f, 0), false);
    b.SetFineDetail(false);
    // The crown needs its own uneven scale, and that scale also multiplies the sphere's offset:
    // its centre lies at 1.75 * 2.7 = 4.7 times s, low enough to swallow the top of the trunk at
    // 3.4.
    b.SetTransform(at, Vector3(0, at.x * 5 - at.z * 11, 0), Vector3(s * 3.2f, s * 2.7f, s * 3.2f));
    b.SetColor(leaves).AddSphere(1.0f, 0, Vector3(0, 1.75f, 0));
}

void TerrainPlanting::Cactus(MeshBuilder& b, const Vector3& at, float s, float yaw) {
    b.SetFaceVariation(0.06f);
    b.SetTransform(at, Vector3(0, yaw, 0), Vector3(s));
    b.SetColor(pal::kCactus);
    // The stem reaches 0.5 below its origin, which hides its foot on uneven ground. Each arm is a
    // level box that starts inside the stem and an upright box at its outer end.
    b.AddFrustum(0.75f, 0.6f, 7.0f, 5, Vector3(0, 3.0f, 0), true);
    b.AddBox(Vector3(1.6f, 0.9f, 0.9f), Vector3(1.1f, 2.8f, 0));
    b.AddBox(Vector3(0.9f, 2.6f, 0.9f), Vector3(1.75f, 4.0f, 0));
    b.AddBox(Vector3(1.4f, 0.8f, 0.8f), Vector3(-1.0f, 3.6f, 0));
    b.AddBox(Vector3(0.8f, 1.9f, 0.8f), Vector3(-1.5f, 4.4f, 0));
}

void TerrainPlanting::Palm(MeshBuilder& b, const Vector3& at, float s, float yaw, float lean) {
    b.SetFaceVariation(0.08f);
    Vector3 top(0, 0, 0);
    b.SetColor(pal::kPalmTrunk);
    for (int i = 0; i < 3; ++i) {
        // Each segment leans further than the one below, so the trunk curves: a lean of 10 gives
        // 10, 20 and 30 degrees. The transform is reset on each pass because `top` is kept in the
        // palm's own frame, before any tilt.
        const float tilt = lean * static_cast<float>(i + 1);
        b.SetTransform(at, Vector3(0, yaw, 0), Vector3(s));
        engine::Quaternion q = engine::Quat::Euler(tilt, 0, 0);
        Vector3 up = q * Vector3(0, 1, 0);
        b.SetTransform(glm::translate(b.CurrentTransform(), top) * glm::mat4_cast(q));
        b.AddFrustum(0.55f - 0.1f * static_cast<float>(i), 0.45f - 0.1f * static_cast<float>(i), 3.2f, 5,
                     Vector3(0, 1.6f, 0), false);
        // Steps 3.1 along a segment 3.2 long, so the next one starts slightly inside it and the
        // bend shows no crack.
        top += up * 3.1f;
    }
    b.SetColor(pal::kPalmLeaf);
    for (int k = 0; k < 6; ++k) {
        b.SetTransform(at, Vector3(0, yaw + 60.0f * static_cast<float>(k), 0), Vector3(s));
        b.SetTransform(glm::translate(b.CurrentTransform(), top));
        // A drooping leaf, both faces.
        Vector3 base(0, 0.2f, 0), mid(0.0f, 0.9f, 2.4f), tip(0, -0.8f, 4.6f);
        Vector3 l(-0.9f, 0.7f, 2.2f), r(0.9f, 0.7f, 2.2f);
        b.AddTriangleFacing(base, l, mid, Vector3(0, 1, 0)).AddTriangleFacing(base, mid, r, Vector3(0, 1, 0));
        b.AddTriangleFacing(l, tip, mid, Vector3(0, 1, 0)).AddTriangleFacing(mid, tip, r, Vector3(0, 1, 0));
        b.AddTriangleFacing(base, l, mid, Vector3(0, -1, 0)).AddTriangleFacing(base, mid, r, Vector3(0, -1, 0));
        b.AddTriangleFacing(l, tip, mid, Vector3(0, -1, 0)).AddTriangleFacing(mid, tip, r, Vector3(0, -1, 0));
    }
}

void TerrainPlanting::Shrub(MeshBuilder& b, const Vector3& at, float s, const Color& color) {
    b.SetFaceVariation(0.12f);
    // The squashed sphere is centred 0.45 s up with a half height of 0.9 s, so its lower part is
    // buried. The same shape serves as bush or boulder, depending on the colour passed.
    b.SetTransform(at, Vector3(0, at.x * 13, 0), Vector3(s * 1.6f, s * 0.9f, s * 1.4f));
    b.SetColor(color).AddSphere(1.0f, 0, Vector3(0, 0.5f, 0));
}

void TerrainPlanting::Butte(MeshBuilder& b, const Vector3& at, float radius, float height, PieceNoise& n) {
    // Three strata, each narrower than the one below, on an irregular footprint.
    std::vector<Vector2> outline;
    const int points = 9;
    for (int i = 0; i < points; ++i) {
        // Points are 40 degrees apart and move at most 12 either way, so they keep their order
        // around the centre and the outline cannot cross itself.
        float a = engine::Mathf::PI * 2 * (static_cast<float>(i) + n.Range(-0.3f, 0.3f)) / points;
        float r = radius * n.Range(0.7f, 1.1f);
        outline.emplace_back(std::cos(a) * r, std::sin(a) * r * 0.8f);
    }
    b.SetFaceVariation(0.09f);
    const float yaw = n.Range(0, 360);
    const Color layers[] = {pal::kRedRock, pal::kSandstone, pal::kRedRock};
    const float tops[] = {height * 0.45f, height * 0.85f, height};
    float bottom = -6;
    for (int k = 0; k < 3; ++k) {
        // Extrusions run along z: stand them up, the lowest sunk into the ground.
        const float depth = tops[k] - bottom;
        // The -90 degree pitch turns the extrusion's z upwards, and the half depth offset puts its
        // base at `bottom`. For a height of 40 the strata end at 18, 34 and 40, and the first is
        // 24 deep because it starts 6 below ground.
        b.SetTransform(at + Vector3(0, bottom, 0), Vector3(-90, yaw + 9.0f * static_cast<float>(k), 0), Vector3(1));
        b.SetColor(layers[k]).AddExtrusion(outline, depth, Vector3(0, 0, depth * 0.5f));
        // The factors build up: the second stratum is 0.86 of the footprint and the third 0.86 *
        // 0.7, about 0.6.
        for (Vector2& p : outline) p *= k == 0 ? 0.86f : 0.7f;
        bottom = tops[k];
    }
}

void TerrainPlanting::SeaStack(MeshBuilder& b, const Vector3& at, float radius, float height, PieceNoise& n) {
    // `at` is on the sea floor; the stack rises from there to `height` above the water.
    b.SetFaceVariation(0.1f);
    // The origin is at height 0, the sea level, and not at `at.y`, so the heights below are
    // measured from the water. With a floor of -8 and a height of 20, the lower part runs from -8
    // to 12 and the upper from 12 to 20.
    b.SetTransform(Vector3(at.x, 0, at.z), Vector3(0, n.Range(0, 360), 0), Vector3(1, 1, n.Range(0.8f, 1.2f)));
    const float floor = at.y, shoulder = height * 0.6f;
    b.SetColor(pal::kCliffDark).AddFrustum(radius, radius * 0.75f, shoulder - floor, 6, Vector3(0, (floor + shoulder) * 0.5f, 0));
    b.SetColor(pal::kCliff).AddFrustum(radius * 0.75f, radius * 0.4f, height - shoulder, 6,
                                         Vector3(0, (shoulder + height) * 0.5f, 0));
    b.SetColor(pal::kCliffTop).AddFrustum(radius * 0.42f, radius * 0.15f, 1.2f, 6, Vector3(0, height + 0.5f, 0));
}

// --- planting by kind ---

void TerrainPlanting::PlantForest() {
    // On mixed pieces, only ground that is at least half forest is planted, and nothing grows on
    // slopes steeper than 1.
    Scatter(10.5f, [&](const Vector3& at, const TrackPoint& p, float slope, float r, float r2) {
        if (surface.Share(GroundKind::Forest, at.x, at.z) < 0.5f || slope > 1.0f) return;
        const float a = std::fabs(p.v);
        if (at.y < 2.2f) {
            // The valley floor: a bush or a boulder here and there along its edge.
            if (a < 40 && r > 0.9f) Shrub(b, at, 0.7f + r2 * 0.6f, r2 < 0.5f ? pal::kBush : pal::kBoulder);
            return;
        }
        // Smooth noise gathers the trees into groves and clearings. With noise at 0.5 the chance
        // is about 0.38 away from the valley and 0.62 within 32 units of the track, falling off
        // until 52.
        float density = 0.2f + 0.55f * noise.Smooth(at.x * 0.025f, at.z * 0.025f);
        density += 0.3f * (1 - Ramp(a, 32, 52)); // a tree line along the valley
        if (r > density * 0.8f) return;
        const float scale = 0.8f + 0.55f * r2 - Ramp(at.y, 40, 75) * 0.2f;
        // r2 picks both kind and size, so the two are linked: broadleaves stay below a scale of
        // 0.98, while the light conifers, above 0.7, are the bigger ones.
        if (at.y < 22 && r2 < 0.32f) {
            Color leaves = r2 < 0.05f ? pal::kAutumn : pal::Mix(pal::kBroadleaf, pal::kGrass, r * 2);
            Broadleaf(b, at - Vector3(0, 0.3f, 0), scale, leaves);
        } else {
            Conifer(b, at - Vector3(0, 0.4f, 0), scale, r2 > 0.7f);
        }
    });
}

void TerrainPlanting::PlantDesert() {
    Scatter(12.0f, [&](const Vector3& at, const TrackPoint& p, float slope, float r, float r2) {
        if (surface.Share(GroundKind::Desert, at.x, at.z) < 0.5f || at.y < 1.6f) return;
        const float a = std::fabs(p.v);
        // Cacti use the low end of r and shrubs the high end, so one cell can never ask for both.
        if (slope < 0.6f && a < 120 && r < 0.075f) Cactus(b, at - Vector3(0, 0.3f, 0), 0.8f + r2 * 0.6f, r2 * 360);
        else if (slope < 0.8f && r > 0.86f) Shrub(b, at, 0.8f + r2, pal::kShrub);
    });
    // Buttes stand only where the piece is desert from end to end.
    if (surface.From() != GroundKind::Desert || surface.To() != GroundKind::Desert) return;
    const int buttes = 2 + static_cast<int>(noise.Next() * 2.99f);
    for (int i = 0; i < buttes; ++i) {
        // Each of the 2 to 4 buttes gets its own equal stretch of the track with a little jitter,
        // and the sides alternate, starting from the seed's parity.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(buttes) + noise.Range(-0.08f, 0.08f);
        const float side = (i + static_cast<int>(recipe.seed)) % 2 == 0 ? 1.0f : -1.0f;
        const float radius = noise.Range(11, 19);
        const float v = side * noise.Range(58, 115);
        Vector3 at = Ground(t, v);
        // Outline points reach up to 1.1 times the radius, so a margin of 1.15 keeps the whole
        // rock on its piece.
        if (!Inside(at.x, at.z, radius * 1.15f + kEdgeMargin)) continue;
        Butte(b, at, radius, noise.Range(20, 42), noise);
    }
}

void TerrainPlanting::PlantCoast() {
    const bool warm = surface.From() == GroundKind::Desert || surface.To() == GroundKind::Desert;
    Scatter(11.0f, [&](const Vector3& at, const TrackPoint&, float slope, float r, float r2) {
        const float sea = surface.Share(GroundKind::Water, at.x, at.z);
        const bool beach = at.y > 1.4f && at.y < 5.0f && slope < 0.35f;
        // Palms are tried before the sea share is checked, so they can also line the beach on the
        // desert side of a mixed piece.
        if (warm && beach && surface.HasWater() && r < 0.3f) {
            Palm(b, at - Vector3(0, 0.3f, 0), 0.9f + r2 * 0.4f, r2 * 360, 5 + r * 20);
            return;
        }
        if (sea < 0.5f) return;
        if (at.y > 10 && slope < 0.9f && r < 0.24f) Conifer(b, at - Vector3(0, 0.4f, 0), 0.6f + r2 * 0.45f, r2 > 0.5f);
        else if (!warm && beach && r > 0.93f) Shrub(b, at, 0.6f + r2 * 0.5f, pal::kBoulder);
    });
    if (surface.From() != GroundKind::Water || surface.To() != GroundKind::Water) return;
    // Sea stacks stand in the strait, clear of the plane's reach.
    const int stacks = 1 + static_cast<int>(noise.Next() * 2.99f);
    for (int i = 0; i < stacks; ++i) {
        const float t = noise.Range(0.15f, 0.85f);
        const float radius = noise.Range(3.5f, 6.5f);
        const float side = noise.Next() < 0.5f ? -1.0f : 1.0f;
        // The nearest distance includes the radius, so the stack's flank and not just its centre
        // stays out of the corridor.
        Vector3 at = Ground(t, side * noise.Range(kClearance + radius + 3, 46));
        // Skips land and shallows less than 2 deep. A skipped stack is not replaced, so a piece
        // may end up with none.
        if (at.y > -2 || !Inside(at.x, at.z, radius * 1.25f + kEdgeMargin)) continue;
        SeaStack(b, at, radius, noise.Range(10, 24), noise);
    }
}

// --- landmarks ---

void TerrainPlanting::PlantLandmark() {
    const float side = recipe.seed % 2 == 0 ? 1.0f : -1.0f;
    switch (recipe.landmark) {
    case Landmark::Lighthouse: Lighthouse(HighestSpot(0.45f, 0.9f, 40, 130)); break;
    case Landmark::Pier: Pier(0.5f); break;
    case Landmark::Ruins: Ruins(Ground(0.45f, side * 46)); break;
    case Landmark::Windmill: Windmill(Ground(0.8f, side * 72)); break;
    default: break;
    }
}

// Samples both sides of the track, t in steps of 0.025 and v in steps of 4, some 850 heights for
// the lighthouse. Ground(t1, v1) is the starting value and is returned when no higher sample lies
// inside the margin.
Vector3 TerrainPlanting::HighestSpot(float t0, float t1, float v0, float v1) const {
    Vector3 best = Ground(t1, v1);
    for (float t = t0; t <= t1; t += 0.025f)
        for (float a = v0; a <= v1; a += 4)
            for (float side : {-1.0f, 1.0f}) {
                Vector3 p = Ground(t, side * a);
                if (p.y > best.y && Inside(p.x, p.z, 16)) best = p;
            }
    return best;
}

void TerrainPlanting::Lighthouse(const Vector3& at) {
    b.SetFaceVariation(0.04f);
    b.SetTransform(at, Vector3(0), Vector3(1));
    const float bands[] = {0, 5, 10, 15, 20};
    for (int i = 0; i < 4; ++i) {
        // Each band's top radius is the next band's bottom radius, so the tower tapers without
        // steps. The bands run from -1 to 19, and the gallery, lamp and roof stack up from there
        // to 24.4.
        float r0 = 3.6f - 0.35f * static_cast<float>(i), r1 = 3.6f - 0.35f * static_cast<float>(i + 1);
        b.SetColor(i % 2 == 0 ? pal::kWhitePaint : pal::kRedPaint)
            .AddFrustum(r0, r1, 5.0f, 8, Vector3(0, bands[i] + 2.5f - 1.0f, 0));
    }
    b.SetColor(pal::kCliffDark).AddCylinder(2.6f, 0.6f, 8, Vector3(0, 19.3f, 0));
    b.SetColor(pal::kLamp).AddCylinder(1.6f, 2.4f, 8, Vector3(0, 20.8f, 0));
    b.SetColor(pal::kRedPaint).AddCone(2.2f, 2.4f, 8, Vector3(0, 23.2f, 0));
    b.SetColor(pal::kWhitePaint).AddBox(Vector3(6, 3.2f, 5), Vector3(5.2f, 0.6f, 0));
    b.SetColor(pal::kRedPaint).AddWedge(Vector3(6.4f, 1.8f, 2.8f), Vector3(5.2f, 3.1f, 1.3f));
}

void TerrainPlanting::Pier(float t) {
    const float side = recipe.seed % 2 == 0 ? 1.0f : -1.0f;
    const float v = side * 40;
    b.SetFaceVariation(0.1f);
    b.SetColor(pal::kPlank);
    const bool seaward = surface.To() == GroundKind::Water;
    for (int i = 0; i < 9; ++i) {
        // The deck starts slightly on the land side of t and runs towards the water, so its
        // direction flips when the piece does not end in water: t goes from 0.44 to 0.664, or from
        // 0.56 to 0.336.
        float tt = t + (seaward ? 1.0f : -1.0f) * (static_cast<float>(i) * 0.028f - 0.06f);
        Vector3 p = surface.Frame().Position(tt, v);
        Vector3 h = surface.Frame().Heading(tt);
        float yaw = std::atan2(h.x, h.z) * engine::Mathf::Rad2Deg;
        b.SetTransform(Vector3(p.x, 1.6f, p.z), Vector3(0, yaw, 0), Vector3(1));
        b.AddBox(Vector3(6.0f, 0.4f, 8.6f), Vector3(0));
        const float ground = surface.Height(p.x, p.z);
        // Posts run from the deck's upper face to 0.4 below the ground: ground at -3 gives 5.2,
        // from 1.8 down to -3.4. Where the ground is above about 1.7 the deck needs no posts.
        const float post = 1.6f - ground + 0.6f;
        if (post > 0.5f) {
            b.AddBox(Vector3(0.6f, post, 0.6f), Vector3(-2.6f, -post * 0.5f + 0.2f, 0));
            b.AddBox(Vector3(0.6f, post, 0.6f), Vector3(2.6f, -post * 0.5f + 0.2f, 0));
        }
    }
}

void TerrainPlanting::Ruins(const Vector3& at) {
    b.SetFaceVariation(0.08f);
    b.SetColor(pal::kDuneCrest);
    const float heights[] = {9, 6, 11, 3.5f, 7.5f};
    for (int i = 0; i < 5; ++i) {
        // All five columns start 0.5 below the height at `at`, whatever the ground does under each
        // one.
        b.SetTransform(at + Vector3(static_cast<float>(i) * 4.2f - 8.4f, -0.5f, static_cast<float>(i % 2) * 3.0f),
                       Vector3(0, 15, 0), Vector3(1));
        b.AddCylinder(0.9f, heights[i], 6, Vector3(0, heights[i] * 0.5f, 0));
        b.AddBox(Vector3(2.4f, 0.7f, 2.4f), Vector3(0, 0.35f, 0));
    }
    // The beam is tilted because it spans columns of unequal height: the first ends at 8.5 above
    // `at`, the third at 10.5.
    b.SetTransform(at + Vector3(0, 9.5f, 1.5f), Vector3(0, 15, 4), Vector3(1));
    b.SetColor(pal::kSand).AddBox(Vector3(11, 1.1f, 2.2f), Vector3(-3.5f, 0, 0));
}

void TerrainPlanting::Windmill(const Vector3& at) {
    b.SetFaceVariation(0.06f);
    b.SetTransform(at - Vector3(0, 0.5f, 0), Vector3(0, 30, 0), Vector3(1));
    b.SetColor(pal::kWhitePaint).AddFrustum(3.6f, 2.6f, 12, 8, Vector3(0, 6, 0));
    b.SetColor(pal::kRedPaint).AddCone(3.2f, 3.5f, 8, Vector3(0, 13.7f, 0));
    b.SetColor(pal::kPlank);
    for (int k = 0; k < 4; ++k) {
        b.SetTransform(at + Vector3(0, 11.5f, 0), Vector3(0, 30, 45.0f + 90.0f * static_cast<float>(k)), Vector3(1));
        // The shift follows the axis the sails turn about, so all four lie in one plane in front
        // of the tower, whose top radius is 2.6.
        b.SetTransform(glm::translate(b.CurrentTransform(), Vector3(0, 0, -3.2f)));
        b.AddBox(Vector3(0.5f, 8.5f, 0.3f), Vector3(0, 4.4f, 0));
        b.AddBox(Vector3(1.8f, 6.0f, 0.15f), Vector3(1.1f, 5.2f, 0));
    }
}

} // namespace content
