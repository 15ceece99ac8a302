/*
 * Assembles the meshes of the items from simple solids and extruded outlines. Each public function
 * fills a local MeshBuilder and passes it to Build inside a lambda that initialises a
 * function-local static, so the work is done on the first call and later calls return the same
 * shared mesh. The static holds its own reference, which keeps the mesh alive after its users are
 * gone. Colour and transform stay in force on the builder until they are changed, so the order of
 * the calls within a function matters.
 */
#include "content/combat/ItemModels.h"

#include <cmath>
#include <vector>

#include "content/combat/CombatPalette.h"
#include "engine/render/MeshBuilder.h"

namespace content {

using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

namespace {

constexpr float kTwoPi = 2.0f * engine::Mathf::PI;

// Returns 2 * points corners, alternating between the outer and inner radius. Sine gives x and
// cosine gives y, so with no turn the first tip points straight up and the corners run clockwise.
// Five points give ten corners 36 degrees apart. The turn is in radians.
std::vector<Vector2> Star(int points, float outer, float inner, float turn = 0) {
    std::vector<Vector2> p;
    for (int i = 0; i < points * 2; ++i) {
        float a = kTwoPi * static_cast<float>(i) / static_cast<float>(points * 2) + turn;
        float r = i % 2 == 0 ? outer : inner;
        p.emplace_back(std::sin(a) * r, std::cos(a) * r);
    }
    return p;
}

// Returns steps + 1 points, both ends included, so steps must be at least 1 for the division to
// hold. Angles are in radians from +x, and a from greater than to walks the arc backwards, which
// MagnetMesh relies on.
std::vector<Vector2> Arc(float radius, float from, float to, int steps) {
    std::vector<Vector2> p;
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        p.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    return p;
}

// A flat ring (annulus) in the xy plane, as quads between two circles.
void Ring(MeshBuilder& b, float inner, float outer, float depth, int segments) {
    // Each segment is a separate four-cornered piece because a single outline cannot hold a hole.
    // In the last one i + 1 equals segments, so its far edge lands on the first piece's near edge
    // and the ring closes.
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        std::vector<Vector2> quad = {{std::cos(a0) * inner, std::sin(a0) * inner},
                                     {std::cos(a0) * outer, std::sin(a0) * outer},
                                     {std::cos(a1) * outer, std::sin(a1) * outer},
                                     {std::cos(a1) * inner, std::sin(a1) * inner}};
        b.AddExtrusion(quad, depth);
    }
}

// Turns a finished builder into the const shared pointer the lambdas return, so users of the mesh
// cannot alter the copy they all share.
SharedMesh Build(MeshBuilder& b) {
    return b.Build();
}

} // namespace

SharedMesh CoinMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.06f);
        // A disc facing along z; it spins about y as it waits on the track.
        b.SetTransform(Vector3(0), {90, 0, 0});
        // Rim, disc and star get narrower and thicker in turn (0.36, 0.5, 0.62), so each layer
        // stands out from the one around it on both faces instead of lying in the same plane.
        b.SetColor(pal::kCoinRim).AddCylinder(1.7f, 0.36f, 14);
        b.SetColor(pal::kCoinGold).AddCylinder(1.35f, 0.5f, 14);
        // The star's outline already lies in the xy plane, so it must not get the quarter turn the
        // cylinders needed.
        b.ResetTransform();
        b.SetColor(pal::kCoinFace).AddExtrusion(Star(5, 0.95f, 0.42f), 0.62f);
        return Build(b);
    }();
    return mesh;
}

SharedMesh GemMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.18f);
        // Two six-sided cones of the same radius, each offset by half its height (0.65 of 1.3 and
        // 1.05 of 2.1), meet base to base at y 0. The half turn about x points the deeper one
        // down.
        b.SetColor(pal::kGemGreen).AddCone(1.6f, 1.3f, 6, {0, 0.65f, 0});
        b.SetTransform(Vector3(0), {180, 0, 0});
        b.SetColor(pal::kGemDeep).AddCone(1.6f, 2.1f, 6, {0, 1.05f, 0});
        return Build(b);
    }();
    return mesh;
}

SharedMesh FuelCanMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.08f);
        b.SetColor(pal::kFuelRed).AddBox({2.2f, 2.8f, 1.3f});
        // The band is 0.1 larger than the can in width and depth, so it stands 0.05 proud on every
        // side and does not flicker against the can's faces.
        b.SetColor(pal::kFuelBand).AddBox({2.3f, 0.45f, 1.4f}, {0, -0.2f, 0});
        b.SetColor(pal::kFuelDark).AddBox({1.3f, 0.28f, 0.5f}, {-0.2f, 1.62f, 0});
        // The posts are centred on the can's top at y 1.4, so half of each sinks into the body and
        // the upper half carries the grip, leaving an open gap under it.
        b.SetColor(pal::kFuelDark).AddBox({0.28f, 0.5f, 0.5f}, {-0.75f, 1.4f, 0});
        b.SetColor(pal::kFuelDark).AddBox({0.28f, 0.5f, 0.5f}, {0.35f, 1.4f, 0});
        // Places and tilts the spout at the can's upper right corner. It comes last, so no other
        // part is caught by this transform.
        b.SetTransform({0.85f, 1.55f, 0}, {0, 0, -30});
        b.SetColor(pal::kMetal).AddCylinder(0.26f, 0.8f, 6);
        return Build(b);
    }();
    return mesh;
}

SharedMesh BackMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        // White leaves the colour to the material's tint.
        b.SetColor(engine::Color::White()).AddExtrusion(Star(8, 3.1f, 2.1f), 0.08f);
        return Build(b);
    }();
    return mesh;
}

SharedMesh PowerHaloMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetColor(pal::kWhite);
        Ring(b, 2.75f, 3.05f, 0.15f, 20);
        // Notches make the turning visible.
        for (int i = 0; i < 4; ++i) {
            float a = kTwoPi * static_cast<float>(i) / 4;
            // Radius 2.9 is the middle of the ring's band from 2.75 to 3.05. A notch 0.45 wide
            // reaches from 2.675 to 3.125 there, so it sticks out on both the inner and the outer
            // side.
            b.AddBox({0.45f, 0.45f, 0.25f}, {std::cos(a) * 2.9f, std::sin(a) * 2.9f, 0});
        }
        return Build(b);
    }();
    return mesh;
}

SharedMesh InvulnerabilityMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.05f);
        std::vector<Vector2> shield = {{-1.7f, 1.6f}, {0, 2.0f},  {1.7f, 1.6f},   {1.6f, 0.2f},
                                       {1.1f, -1.0f}, {0, -2.1f}, {-1.1f, -1.0f}, {-1.6f, 0.2f}};
        b.SetColor(pal::kMetal).AddExtrusion(shield, 0.5f);
        // The bars of the cross are 0.7 deep against the shield's 0.5, so they show on the front
        // and the back alike.
        b.SetColor(pal::kWhite).AddBox({0.5f, 2.6f, 0.7f}, {0, 0, 0});
        b.SetColor(pal::kWhite).AddBox({2.2f, 0.5f, 0.7f}, {0, 0.5f, 0});
        return Build(b);
    }();
    return mesh;
}

SharedMesh AutoPilotMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.05f);
        std::vector<Vector2> chevron = {{-1.6f, -0.4f}, {0, 1.0f}, {1.6f, -0.4f},
                                        {1.6f, -1.3f},  {0, 0.1f}, {-1.6f, -1.3f}};
        // One outline is used twice, 1.45 apart in y. Its arms are 0.9 high, which leaves a gap of
        // 0.55 between the green chevron and the white one.
        b.SetColor(pal::kAutoPilotGreen).AddExtrusion(chevron, 0.55f, {0, 0.55f, 0});
        b.SetColor(pal::kWhite).AddExtrusion(chevron, 0.55f, {0, -0.9f, 0});
        return Build(b);
    }();
    return mesh;
}

SharedMesh MagnetMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.06f);
        // A horseshoe: the outer arc out and the inner arc back, open at the bottom.
        std::vector<Vector2> shoe = Arc(1.9f, 0, engine::Mathf::PI, 10);
        // Runs from pi back to 0, so after the outer arc ends at the left the outline goes on
        // along the inner arc to the right. Walked the other way, the joined outline would cross
        // itself.
        std::vector<Vector2> inner = Arc(0.85f, engine::Mathf::PI, 0, 8);
        shoe.insert(shoe.end(), inner.begin(), inner.end());
        for (auto& p : shoe)
            p.y += 0.2f;
        b.SetColor(pal::kMagnetCyan).AddExtrusion(shoe, 0.7f);
        // The legs carry on from the arc's ends. Centred at 1.37 and 1.05 wide, they span about
        // 0.85 to 1.9, the two radii, and their tops at -0.4 + 0.6 = 0.2 meet the arc after its
        // shift up by 0.2.
        b.SetColor(pal::kMagnetCyan).AddBox({1.05f, 1.2f, 0.7f}, {-1.37f, -0.4f, 0});
        b.SetColor(pal::kMagnetCyan).AddBox({1.05f, 1.2f, 0.7f}, {1.37f, -0.4f, 0});
        // The tips begin where the legs end, at y -1.0, and are slightly wider and deeper so that
        // they read as caps.
        b.SetColor(pal::kMagnetTip).AddBox({1.1f, 0.6f, 0.8f}, {-1.37f, -1.3f, 0});
        b.SetColor(pal::kMagnetTip).AddBox({1.1f, 0.6f, 0.8f}, {1.37f, -1.3f, 0});
        return Build(b);
    }();
    return mesh;
}

SharedMesh DoubleScoreMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.06f);
        b.SetColor(pal::kScoreGold).AddExtrusion(Star(5, 1.55f, 0.65f), 0.5f, {-0.85f, 0.35f, 0});
        // The smaller star sits 0.1 further along z, so its faces do not share a plane with the
        // larger one's.
        b.SetColor(pal::kCoinRim).AddExtrusion(Star(5, 1.2f, 0.5f), 0.5f, {1.05f, -0.75f, 0.1f});
        return Build(b);
    }();
    return mesh;
}

SharedMesh HalfScoreMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.06f);
        // From a quarter turn to three quarters is the left half of the circle. The outline closes
        // along the vertical diameter, which the white bar then covers.
        std::vector<Vector2> half = Arc(1.9f, engine::Mathf::PI * 0.5f, engine::Mathf::PI * 1.5f, 10);
        b.SetColor(pal::kPowerDownRed).AddExtrusion(half, 0.6f, {0.2f, 0, 0});
        // The missing half, drawn as an outline.
        b.SetColor(pal::kWhite).AddBox({0.3f, 3.9f, 0.7f}, {0.2f, 0, 0});
        // Dividing by 4 with five blocks puts them at -90, -45, 0, 45 and 90 degrees, so the first
        // and last sit at the ends of the bar.
        for (int i = 0; i < 5; ++i) {
            float a = -engine::Mathf::PI * 0.5f + engine::Mathf::PI * static_cast<float>(i) / 4;
            b.AddBox({0.35f, 0.35f, 0.4f}, {0.2f + std::cos(a) * 1.75f, std::sin(a) * 1.75f, 0});
        }
        return Build(b);
    }();
    return mesh;
}

SharedMesh DrunkMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.08f);
        // Tips the whole bottle at once. The parts are stacked along its own axis: body up to 0.6,
        // shoulder to 1.2, then the neck and the cap, each of which overlaps the part below a
        // little.
        b.SetTransform(Vector3(0), {0, 0, -28});
        b.SetColor(pal::kBottleGlass).AddCylinder(0.85f, 2.2f, 8, {0, -0.5f, 0});
        b.SetColor(pal::kBottleGlass).AddFrustum(0.85f, 0.35f, 0.6f, 8, {0, 0.9f, 0});
        b.SetColor(pal::kBottleGlass).AddCylinder(0.33f, 0.9f, 8, {0, 1.6f, 0});
        b.SetColor(pal::kDrunkPurple).AddCylinder(0.9f, 0.8f, 8, {0, -0.5f, 0});
        b.SetColor(pal::kFuelDark).AddCylinder(0.36f, 0.3f, 8, {0, 2.1f, 0});
        b.ResetTransform();
        // Bubbles rising from the neck.
        b.SetColor(pal::kDrunkPurple).AddSphere(0.28f, 0, {1.3f, 1.9f, 0});
        b.AddSphere(0.2f, 0, {1.7f, 1.3f, 0});
        return Build(b);
    }();
    return mesh;
}

SharedMesh SkullMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.05f);
        // Flattens the sphere along z. The reset after it keeps the jaw, eyes and teeth in plain
        // units.
        b.SetTransform({0, 0.35f, 0}, Vector3(0), {1, 0.95f, 0.8f});
        b.SetColor(pal::kWhite).AddSphere(1.55f, 1);
        b.ResetTransform();
        b.SetColor(pal::kWhite).AddBox({1.7f, 0.9f, 1.0f}, {0, -1.25f, 0.1f});
        // The eye sockets are set on both the -z and +z sides, so the skull has a face whichever
        // way it is turned.
        b.SetColor(pal::kBlack).AddSphere(0.45f, 0, {-0.58f, 0.25f, -1.05f});
        b.SetColor(pal::kBlack).AddSphere(0.45f, 0, {0.58f, 0.25f, -1.05f});
        b.SetColor(pal::kBlack).AddSphere(0.45f, 0, {-0.58f, 0.25f, 1.05f});
        b.SetColor(pal::kBlack).AddSphere(0.45f, 0, {0.58f, 0.25f, 1.05f});
        // Dark gaps between the teeth, still in the black of the eyes. They are 1.15 deep in a jaw
        // 1.0 deep, so they show at the front and back.
        for (float x : {-0.5f, 0.0f, 0.5f}) {
            b.AddBox({0.14f, 0.6f, 1.15f}, {x, -1.3f, 0.1f});
        }
        return Build(b);
    }();
    return mesh;
}

SharedMesh RepelMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.05f);
        std::vector<Vector2> arrow = {{0.2f, -0.35f}, {1.2f, -0.35f}, {1.2f, -0.9f}, {2.2f, 0},
                                      {1.2f, 0.9f},   {1.2f, 0.35f},  {0.2f, 0.35f}};
        b.SetColor(pal::kRepelOrange).AddExtrusion(arrow, 0.55f);
        // A half turn about z makes the same outline point along -x, which keeps the two arrows
        // identical.
        b.SetTransform(Vector3(0), {0, 0, 180});
        b.SetColor(pal::kRepelOrange).AddExtrusion(arrow, 0.55f);
        b.ResetTransform();
        // The shafts start 0.2 from the centre, and the hub of radius 0.5 covers the gap of 0.4
        // between them.
        b.SetColor(pal::kPowerDownRed).AddCylinder(0.5f, 0.7f, 8, Vector3(0));
        return Build(b);
    }();
    return mesh;
}

SharedMesh FlashMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetColor(pal::kFlashYellow).AddExtrusion(Star(8, 3.0f, 0.7f), 0.1f);
        // The long rays are 45 degrees apart, and a turn of kTwoPi / 16 is 22.5 degrees, so the
        // four white rays fall midway between yellow ones. The extra depth keeps white in front.
        b.SetColor(engine::Color::White()).AddExtrusion(Star(4, 2.0f, 0.5f, kTwoPi / 16), 0.15f);
        return Build(b);
    }();
    return mesh;
}

} // namespace content
