/*
 * Turns a catalogue entry into a plane model: one body mesh, an optional propeller mesh, and the
 * points where guns, fires, exhausts and wing tips sit. The entry's wing style selects one
 * assembly function, which adds coloured parts to a shared context and fills in the markers; the
 * meshes are built once it returns. Finished models are cached by index. In all the shapes the
 * nose points along +z, +y is up and -x is left, and the outlines of flat panels are (x, z) pairs
 * while those of fins are (z, y).
 */
#include "content/planes/PlaneModelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/PlaneCatalogue.h"
#include "content/planes/PlaneParts.h"
#include "engine/render/MeshBuilder.h"

namespace content {

namespace {
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using W = PlaneWingStyle;

// These colours are common to the whole fleet; the main and accent colours come from the catalogue
// entry.
constexpr Color kGlass = Color::Hex(0x2c3e55);
constexpr Color kCockpit = Color::Hex(0x1d2129);
constexpr Color kMetal = Color::Hex(0x9aa1ab);
constexpr Color kDarkMetal = Color::Hex(0x4a4f58);
constexpr Color kStrut = Color::Hex(0x5b4636);
constexpr Color kFlame = Color::Hex(0xffa63d);
constexpr Color kWhite = Color::Hex(0xf4f1e8);
constexpr float kFaceVariation = 0.06f;

// The working state of one build, handed by reference through the assembly functions. `p` draws
// into `b`, so `b` has to be declared first, and a copied context would have parts still tied to
// the old builder. The blade count and radius matter only if the style fills the propeller list.
struct Ctx {
    const PlaneCatalogueEntry& e;
    int index;
    Color main, accent;
    engine::MeshBuilder b;
    PlaneParts p{b};
    PlaneModel model;
    int blades = 2;
    float bladeRadius = 1.15f;
    Ctx(const PlaneCatalogueEntry& entry, int i)
        : e(entry), index(i), main(Color::Hex(entry.mainColor)), accent(Color::Hex(entry.accentColor)) {
        b.SetFaceVariation(kFaceVariation);
    }
};

// Takes a copy, so the caller's right-hand outline survives. Negating x also reverses the
// direction in which the points run, which means Planform receives outlines of both directions.
std::vector<Vector2> MirrorX(std::vector<Vector2> outline) {
    for (Vector2& v : outline) v.x = -v.x;
    return outline;
}

// A right-hand wing panel and its mirror on the left.
void PanelPair(Ctx& c, const Color& color, const std::vector<Vector2>& right, float thickness, const Vector3& root,
               float roll = 0) {
    // Both the root's x and the roll change sign on the left. A root at 0.45 with a roll of -3
    // becomes -0.45 with a roll of 3, so both tips droop alike.
    c.p.Planform(color, right, thickness, root, roll);
    c.p.Planform(color, MirrorX(right), thickness, {-root.x, root.y, root.z}, -roll);
}

// Sets the tips, guns and fires from the full span, left side first: a span of 6.6 puts the tips
// at -3.3 and 3.3. It overwrites all six points, so a style with its own gun or tip positions must
// set them after this call.
void Markers(Ctx& c, float span, float gunZ, float tipY = 0) {
    c.model.wingTips[0] = {-span * 0.5f, tipY, 0};
    c.model.wingTips[1] = {span * 0.5f, tipY, 0};
    c.model.guns[0] = {-1.4f, 0, gunZ};
    c.model.guns[1] = {1.4f, 0, gunZ};
    c.model.fires[0] = {-1.3f, 0.2f, 0};
    c.model.fires[1] = {1.3f, 0.2f, 0};
}

// --- propeller planes ---

void PropFuselage(Ctx& c, float tail, float noseZ, float radius, float squash = 1) {
    // The hull widens from the tail to half a unit short of the nose, where the cowling takes
    // over. `squash` scales heights only, and the cockpit parts multiply by it too, so they stay
    // on the surface: radius 0.62 with squash 1.3 gives a top at about 0.81.
    c.p.Tube(c.main, 0.2f, radius, tail, noseZ - 0.5f, 10, 0, 0, squash);
    c.p.Tube(c.accent, radius, radius * 0.88f, noseZ - 0.5f, noseZ, 10, 0, 0, squash); // cowling
    // The dark disc starts just inside the cowling and ends 0.05 ahead of it, so the two front
    // faces don't coincide.
    c.p.Tube(kDarkMetal, radius * 0.7f, radius * 0.7f, noseZ - 0.02f, noseZ + 0.05f, 10, 0, 0, squash);
    // Open cockpit with its windscreen.
    c.p.Box(kCockpit, {0.6f, 0.12f, 0.8f}, {0, radius * squash * 0.9f, -0.4f});
    c.p.Box(kGlass, {0.62f, 0.34f, 0.06f}, {0, radius * squash + 0.12f, 0.05f}, {-25, 0, 0});
    c.p.Box(c.accent, {0.7f, 0.16f, 0.9f}, {0, radius * squash * 0.85f, -1.0f}); // headrest fairing
}

// `tailZ` is near the fuselage's end, and the fin's outline is laid out around it. The fin starts
// 0.1 up, so a height of 1.2 puts its top at 1.3.
void PropTail(Ctx& c, float tailZ, float finHeight, const Color& finColor) {
    c.p.Planform(c.main, PlaneParts::StraightWing(2.6f, 0.8f, 0.25f), 0.1f, {0, 0.05f, tailZ + 0.35f});
    c.p.Fin(finColor,
            {{tailZ - 0.15f, 0}, {tailZ + 0.9f, 0}, {tailZ + 0.5f, finHeight * 0.55f}, {tailZ + 0.1f, finHeight},
             {tailZ - 0.25f, finHeight}},
            0.1f, {0, 0.1f, 0});
}

// `drop` is the depth of the axle below the fuselage's axis. The wheels reach 0.32 further, so a
// drop of 1.15 touches the ground at 1.47. The tail skid has a fixed place and does not follow the
// length of the tail.
void Undercarriage(Ctx& c, float z, float drop, bool spoked = false) {
    for (float s : {-1.0f, 1.0f}) {
        c.p.Strut(kStrut, {s * 0.35f, -0.35f, z + 0.2f}, {s * 0.8f, -drop, z}, 0.07f);
        c.p.Strut(kStrut, {s * 0.35f, -0.35f, z - 0.5f}, {s * 0.8f, -drop, z}, 0.07f);
        c.p.Wheel({s * 0.85f, -drop, z}, 0.32f, 0.16f);
        // Three bars through the hub, 60 degrees apart, look like six spokes. They sit at 0.95,
        // just proud of the wheel's outer face at 0.93.
        if (spoked)
            for (int k = 0; k < 3; ++k) c.p.Box(kWhite, {0.05f, 0.56f, 0.04f}, {s * 0.95f, -drop, z}, {60.0f * k, 0, 0});
    }
    c.p.Strut(kStrut, {0, -0.15f, -2.6f}, {0, -0.45f, -2.9f}, 0.06f); // tail skid
}

// The two wings have their own z, so the struts lean when the wings are staggered. With the
// stagger of 0.55 the lower wing is at 0.225 and the upper at 1.05, a lean of 0.825.
void InterplaneStruts(Ctx& c, float x, float yLow, float yHigh, float zLow, float zHigh) {
    for (float s : {-1.0f, 1.0f}) {
        c.p.Strut(kStrut, {s * x, yLow, zLow + 0.35f}, {s * x, yHigh, zHigh + 0.35f}, 0.07f);
        c.p.Strut(kStrut, {s * x, yLow, zLow - 0.3f}, {s * x, yHigh, zHigh - 0.3f}, 0.07f);
        c.p.Strut(kStrut, {s * x, yLow, zLow + 0.35f}, {s * x, yHigh, zHigh - 0.3f}, 0.04f); // bracing wire
    }
}

// Short struts from the upper fuselage to the wing; the foot height follows the radius, so they
// stay rooted in a slimmer body.
void Cabane(Ctx& c, float radius, float wingY, float wingZ) {
    for (float s : {-1.0f, 1.0f}) {
        c.p.Strut(kStrut, {s * 0.3f, radius * 0.7f, wingZ + 0.3f}, {s * 0.45f, wingY, wingZ + 0.3f}, 0.06f);
        c.p.Strut(kStrut, {s * 0.3f, radius * 0.7f, wingZ - 0.3f}, {s * 0.45f, wingY, wingZ - 0.3f}, 0.06f);
    }
}

void Chevrons(Ctx& c, float y, float z) {
    for (float s : {-1.0f, 1.0f})
        for (float x : {1.4f, 2.4f}) c.p.Box(kWhite, {0.22f, 0.05f, 1.1f}, {s * x, y + 0.02f, z}, {0, s * 35.0f, 0});
}

// Several catalogue entries share this shape, and the index tells them apart: plane 0 is shorter,
// with a smaller span and propeller, and plane 3 carries chevrons. Reordering the catalogue would
// hand these details to other planes.
void Biplane(Ctx& c, bool staggered) {
    const bool slim = c.e.wingStyle == W::BiplaneStaggered;
    const float radius = slim ? 0.5f : (c.index == 0 ? 0.62f : 0.68f);
    const float noseZ = c.index == 0 ? 1.9f : 2.2f;
    const float tail = c.index == 0 ? -2.7f : -3.1f;
    PropFuselage(c, tail, noseZ, radius);
    // The upper wing moves forward by the whole stagger and the lower one back by half of it.
    const float stagger = staggered ? 0.55f : 0;
    const float span = c.index == 0 ? 6.6f : 7.4f;
    c.p.Planform(c.main, PlaneParts::StraightWing(span, 1.25f, 0.35f), 0.12f, {0, 1.2f, 0.5f + stagger});
    c.p.Planform(c.main, PlaneParts::StraightWing(span - 0.5f, 1.15f, 0.35f), 0.12f, {0, -0.38f, 0.5f - stagger * 0.5f});
    InterplaneStruts(c, span * 0.36f, -0.32f, 1.14f, 0.5f - stagger * 0.5f, 0.5f + stagger);
    Cabane(c, radius, 1.14f, 0.5f + stagger);
    PropTail(c, tail + 0.1f, 1.2f, c.accent);
    Undercarriage(c, 0.9f, 1.15f);
    if (c.index == 3) Chevrons(c, 1.28f, 0.5f);
    if (slim) c.p.Box(c.accent, {0.1f, 0.1f, 4.2f}, {0, 0.0f, -0.4f}, {0, 0, 0}); // racing stripe
    Markers(c, span, 1.0f, 1.2f);
    c.model.propellers = {{0, 0, noseZ + 0.08f}};
    c.model.exhausts = {{0, 0, tail - 0.2f}};
    // Blades reach 0.1 beyond their radius. At 1.15 that is 1.25 below the axis, which clears the
    // ground line of the wheels at 1.47.
    c.bladeRadius = c.index == 0 ? 1.0f : 1.15f;
}

void Triplane(Ctx& c) {
    PropFuselage(c, -3.0f, 2.0f, 0.62f);
    for (int k = 0; k < 7; ++k) { // the rotary engine's cylinders, out in the open
        // The angle runs from straight up, hence sine for x and cosine for y. Rolling each box by
        // the opposite angle points its long side outwards. The cylinders reach 0.76 from the
        // axis, past the cowling's 0.62, which is why they show.
        float a = engine::Mathf::PI * 2 * static_cast<float>(k) / 7;
        c.p.Box(kMetal, {0.22f, 0.42f, 0.28f}, {std::sin(a) * 0.55f, std::cos(a) * 0.55f, 1.82f},
                {0, 0, -a * engine::Mathf::Rad2Deg});
    }
    const float span = 6.2f;
    // Only the top wing is above 1, so it alone gets the full 6.2; the lower two are 5.8. The
    // struts run from the lowest wing to the top one and pass through the middle one.
    for (float y : {-0.38f, 0.45f, 1.28f})
        c.p.Planform(c.main, PlaneParts::StraightWing(y > 1 ? span : span - 0.4f, 0.95f, 0.3f), 0.11f, {0, y, 0.55f});
    InterplaneStruts(c, 2.2f, -0.32f, 1.22f, 0.55f, 0.55f);
    Cabane(c, 0.62f, 1.22f, 0.55f);
    // Patches on the fabric.
    c.p.Box(c.accent, {0.6f, 0.02f, 0.5f}, {-1.9f, 1.35f, 0.4f});
    c.p.Box(c.accent, {0.5f, 0.02f, 0.4f}, {1.4f, 0.52f, 0.7f});
    PropTail(c, -2.9f, 1.7f, c.accent); // tall fin
    Undercarriage(c, 0.9f, 1.15f);
    Markers(c, span, 1.0f, 1.28f);
    c.model.propellers = {{0, 0, 2.08f}};
    c.model.exhausts = {{0, 0, -3.2f}};
}

void Parasol(Ctx& c) {
    PropFuselage(c, -3.0f, 2.0f, 0.58f);
    const float span = 7.6f;
    c.p.Planform(c.main, PlaneParts::StraightWing(span, 1.35f, 0.5f), 0.13f, {0, 1.35f, 0.35f});
    // The band is thicker than the wing and slightly deeper in chord, so it wraps around the wing
    // instead of sharing its surfaces.
    c.p.Planform(c.accent, PlaneParts::StraightWing(1.2f, 1.4f, 0.0f), 0.2f, {0, 1.36f, 0.35f}); // centre band
    for (float s : {-1.0f, 1.0f}) { // V struts from the lower body up to the wing
        c.p.Strut(kStrut, {s * 0.5f, -0.3f, 0.6f}, {s * 2.3f, 1.3f, 0.7f}, 0.07f);
        c.p.Strut(kStrut, {s * 0.5f, -0.3f, 0.1f}, {s * 2.3f, 1.3f, 0.0f}, 0.07f);
    }
    Cabane(c, 0.58f, 1.3f, 0.35f);
    PropTail(c, -2.9f, 1.2f, c.main);
    Undercarriage(c, 0.9f, 1.1f, true);
    Markers(c, span, 0.9f, 1.35f);
    c.model.propellers = {{0, 0, 2.08f}};
    c.model.exhausts = {{0, 0, -3.2f}};
}

// Outline of a right-hand panel, from the front of the root round the tip to the back. A length of
// 3.5 with chords 1.8 and 0.9 starts at (0, 0.9), peaks at (3.5, 0.05) and ends at (0, -0.9). The
// length must exceed 0.5, or the tip points cross behind the root.
std::vector<Vector2> RoundTipPanel(float length, float rootChord, float tipChord) {
    float r = rootChord * 0.5f, t = tipChord * 0.5f;
    return {{0, r}, {length - 0.4f, t + 0.05f}, {length, 0.05f}, {length - 0.1f, -t}, {length - 0.5f, -t - 0.1f},
            {0, -r}};
}

void Nacelles(Ctx& c, float x, float y, float z) {
    for (float s : {-1.0f, 1.0f}) {
        c.p.Tube(c.main, 0.18f, 0.36f, z - 1.6f, z - 0.3f, 8, s * x, y);
        c.p.Tube(c.accent, 0.36f, 0.32f, z - 0.3f, z, 8, s * x, y);
    }
    c.model.propellers = {{-x, y, z + 0.06f}, {x, y, z + 0.06f}};
    c.bladeRadius = 0.85f;
}

// One engine gives a nose propeller and a plain body. Two or more give a deep belly, a longer nose
// section in place of that propeller, longer wings, nacelles and three blades.
void LowWing(Ctx& c) {
    const bool twin = c.e.engineCount >= 2;
    const float squash = twin ? 1.3f : 1.0f; // the heavy one has a deep belly
    PropFuselage(c, -3.2f, twin ? 1.8f : 2.2f, 0.62f, squash);
    if (twin) c.p.Tube(c.main, 0.62f, 0.5f, 1.8f, 2.5f, 10, 0, 0, squash); // glazed nose instead of a prop
    if (twin) c.p.Ball(kGlass, {0, 0.05f, 2.4f}, {0.4f, 0.4f, 0.35f});
    const float length = twin ? 4.1f : 3.5f;
    PanelPair(c, c.main, RoundTipPanel(length, 1.8f, 0.9f), 0.16f, {0.3f, -0.42f, 0.4f}, 5);
    if (twin) {
        // Tilted by the same 5 degrees as the wing panels, mirrored by side, so these tip blocks
        // lie along the wing.
        for (float s : {-1.0f, 1.0f}) c.p.Box(c.accent, {0.7f, 0.18f, 0.9f}, {s * 4.1f, -0.05f, 0.35f}, {0, 0, s * 5});
        Nacelles(c, 1.9f, -0.2f, 1.55f);
    } else {
        c.p.Tube(c.accent, 0.66f, 0.66f, 1.45f, 1.7f, 10); // the yellow nose ring
        c.model.propellers = {{0, 0, 2.28f}};
    }
    PropTail(c, -3.1f, 1.3f, twin ? c.accent : c.main);
    // Retracted wheels show as two doors under the wing.
    for (float s : {-1.0f, 1.0f}) c.p.Box(kDarkMetal, {0.35f, 0.04f, 0.8f}, {s * 1.2f, -0.52f, 0.5f});
    // Each panel starts 0.3 from the centre, hence the addition: 7.6 across for the single, 8.8
    // for the twin. The slight roll is left out of the sum.
    Markers(c, 2 * (length + 0.3f), 1.0f, -0.2f);
    c.model.exhausts = {{0, 0, -3.4f}};
    c.blades = twin ? 3 : 2;
}

void Gull(Ctx& c) {
    const bool twin = c.e.engineCount >= 2;
    PropFuselage(c, -3.2f, twin ? 1.9f : 2.3f, 0.6f);
    if (twin) c.p.Tube(c.main, 0.6f, 0.2f, 1.9f, 2.8f, 10); // a pointed nose between the props
    // Inner panels bend down, outer panels sweep up.
    const float innerLength = 1.3f, innerRoll = -16, outerRoll = 11;
    const Vector3 root{0.35f, 0.05f, 0.35f};
    PanelPair(c, c.main, PlaneParts::Panel(innerLength, 1.7f, 1.5f, 0.1f), 0.15f, root, innerRoll);
    const float a = innerRoll * engine::Mathf::Deg2Rad;
    // The outer panel starts where the inner one ends, so this point must use the inner panel's
    // own length and roll. It comes to about (1.6, -0.31); with other values a gap would open at
    // the bend. Panels take degrees, the sine and cosine radians.
    const Vector3 bend{root.x + innerLength * std::cos(a), root.y + innerLength * std::sin(a), root.z - 0.05f};
    PanelPair(c, c.main, RoundTipPanel(2.5f, 1.5f, 0.8f), 0.13f, bend, outerRoll);
    const float b = outerRoll * engine::Mathf::Deg2Rad;
    // Half the span is the bend plus the outer panel's reach, 1.6 + 2.45, so about 8.1 in full.
    const float span = 2 * (bend.x + 2.5f * std::cos(b));
    if (twin) {
        // The engines hang at the bend, so they move with the inner panel.
        Nacelles(c, bend.x, bend.y, 1.6f);
        // The lightning flash along each side.
        for (float s : {-1.0f, 1.0f})
            c.p.Fin(c.accent, {{1.2f, 0.15f}, {0.1f, 0.05f}, {0.3f, -0.1f}, {-1.4f, -0.2f}, {-0.3f, 0.0f},
                               {-0.5f, 0.15f}},
                    0.05f, {s * 0.6f, 0, 0});
    } else {
        c.model.propellers = {{0, 0, 2.38f}};
        c.p.Box(c.accent, {0.05f, 0.12f, 4.5f}, {0.61f, 0.05f, -0.6f}); // maroon trim
        c.p.Box(c.accent, {0.05f, 0.12f, 4.5f}, {-0.61f, 0.05f, -0.6f});
    }
    PropTail(c, -3.1f, 1.3f, c.accent);
    Undercarriage(c, 0.8f, 1.0f);
    Markers(c, span, 1.0f, bend.y + 2.5f * std::sin(b));
    c.model.exhausts = {{0, 0, -3.4f}};
    c.blades = 3;
}

// --- jets ---

void JetBody(Ctx& c, float tail, float noseRoot, float noseTip, float radius) {
    // The hull runs from the tail to the nose root, then a cone closes to a point at the nose tip.
    // The propeller list stays empty for jets, so no propeller mesh is made.
    c.p.Tube(c.main, radius * 0.85f, radius, tail, noseRoot, 10);
    c.p.Tube(c.main, radius, 0.0f, noseRoot, noseTip, 10);
    c.p.Ball(kGlass, {0, radius * 0.8f, noseRoot - 0.6f}, {0.36f, 0.32f, 1.0f}); // bubble canopy
    // Intakes on either side, dark mouths forward.
    for (float s : {-1.0f, 1.0f}) {
        c.p.Box(c.main, {0.36f, 0.56f, 1.5f}, {s * (radius + 0.12f), -0.05f, noseRoot - 1.5f});
        // The intake box ends at noseRoot - 0.75. The mouth is centred 0.01 ahead of that, so its
        // dark face stands in front of the box.
        c.p.Box(kCockpit, {0.3f, 0.46f, 0.06f}, {s * (radius + 0.12f), -0.05f, noseRoot - 0.74f});
    }
}

// Appends an exhaust marker 0.7 behind the tail, so the number and order of calls decide the list:
// a tail of -3.2 gives -3.9. The flame disc ends 0.04 behind the nozzle's rim and is visible from
// the rear.
void Nozzle(Ctx& c, float x, float tail, float radius) {
    c.p.Tube(kDarkMetal, radius * 1.1f, radius * 0.9f, tail - 0.6f, tail, 10, x);
    c.p.Tube(kFlame, radius * 0.75f, radius * 0.75f, tail - 0.64f, tail - 0.58f, 10, x);
    c.model.exhausts.push_back({x, 0, tail - 0.7f});
}

void SweptJet(Ctx& c) {
    JetBody(c, -3.2f, 1.5f, 3.6f, 0.5f);
    Nozzle(c, 0, -3.2f, 0.42f);
    PanelPair(c, c.main, PlaneParts::Panel(2.9f, 2.2f, 0.7f, 1.9f), 0.12f, {0.45f, -0.1f, 0.1f}, -3);
    PanelPair(c, c.accent, PlaneParts::Panel(0.2f, 0.5f, 0.5f, 0.0f), 0.13f, {3.0f, -0.25f, -1.35f}, -3); // tip
    PanelPair(c, c.main, PlaneParts::Panel(1.2f, 1.1f, 0.45f, 0.8f), 0.08f, {0.35f, 0.0f, -2.7f});
    c.p.Fin(c.accent, {{-3.5f, 0.3f}, {-2.1f, 0.3f}, {-3.0f, 1.8f}, {-3.6f, 1.8f}}, 0.1f);
    // 3.35 is the root's 0.45 plus the panel's 2.9.
    Markers(c, 2 * 3.35f, 1.2f, -0.3f);
}

void DeltaJet(Ctx& c) {
    JetBody(c, -3.0f, 1.6f, 3.9f, 0.48f);
    Nozzle(c, 0, -3.0f, 0.42f);
    // The outline already holds both halves, so it is drawn once and not mirrored; its tips at 3
    // and -3 give the span of 6 below.
    c.p.Planform(c.main, {{0, 1.6f}, {0.7f, 0.6f}, {3.0f, -2.7f}, {0.5f, -2.9f}, {-0.5f, -2.9f}, {-3.0f, -2.7f},
                          {-0.7f, 0.6f}},
                 0.14f, {0, -0.15f, 0});
    for (float s : {-1.0f, 1.0f}) c.p.Box(c.accent, {0.9f, 0.02f, 0.16f}, {s * 1.9f, -0.07f, -1.6f}, {0, s * -52, 0});
    c.p.Fin(c.main, {{-3.4f, 0.3f}, {-1.4f, 0.3f}, {-2.6f, 2.0f}, {-3.3f, 2.0f}}, 0.1f);
    // Follows the slanting edges of the fin's top, and is thicker by 0.02 so that its colour
    // covers the fin's.
    c.p.Fin(c.accent, {{-3.33f, 1.7f}, {-2.45f, 1.7f}, {-2.6f, 2.0f}, {-3.3f, 2.0f}}, 0.12f); // fin tip
    Markers(c, 6.0f, 1.3f, -0.2f);
}

void ForwardSweptJet(Ctx& c) {
    JetBody(c, -3.1f, 1.7f, 3.8f, 0.55f);
    // Left first, then right, which fixes the order of the two exhaust markers.
    Nozzle(c, -0.32f, -3.1f, 0.3f);
    Nozzle(c, 0.32f, -3.1f, 0.3f);
    // The negative sweep brings the tips forward, so the root is set well back to make room for
    // the canards.
    PanelPair(c, c.main, PlaneParts::Panel(3.0f, 2.0f, 0.8f, -1.3f), 0.12f, {0.5f, -0.1f, -1.3f});
    PanelPair(c, c.accent, PlaneParts::Panel(1.0f, 0.8f, 0.35f, 0.35f), 0.08f, {0.5f, 0.05f, 1.0f}); // canards
    for (float s : {-1.0f, 1.0f})
        c.p.Fin(c.main, {{-3.4f, 0.2f}, {-2.2f, 0.2f}, {-2.9f, 1.5f}, {-3.4f, 1.5f}}, 0.1f, {s * 0.45f, 0.1f, 0},
                -s * 14);
    PanelPair(c, c.main, PlaneParts::Panel(1.0f, 1.0f, 0.5f, 0.6f), 0.08f, {0.45f, -0.05f, -2.75f});
    c.p.Box(c.accent, {0.06f, 0.1f, 3.2f}, {0.58f, 0.15f, 0.3f});
    c.p.Box(c.accent, {0.06f, 0.1f, 3.2f}, {-0.58f, 0.15f, 0.3f});
    Markers(c, 2 * 3.5f, 1.4f, -0.1f);
}

// --- spacecraft ---

void Thruster(Ctx& c, float x, float y, float tail, float radius, const Color& glow) {
    // Draws only. Unlike Nozzle it adds no exhaust marker, so each spacecraft sets its own list
    // and may have more thrusters than markers.
    c.p.Tube(kDarkMetal, radius * 0.8f, radius, tail - 0.5f, tail, 8, x, y);
    c.p.Tube(glow, radius * 0.65f, radius * 0.65f, tail - 0.54f, tail - 0.48f, 8, x, y);
}

void RingSaucer(Ctx& c) {
    c.p.Ball(c.main, {0, 0, 0}, {2.5f, 0.45f, 2.5f}, 2);
    c.p.Ball(kDarkMetal, {0, -0.25f, 0}, {1.4f, 0.3f, 1.4f}, 1);
    c.p.Ball(c.accent, {0, 0.32f, 0.35f}, {0.95f, 0.55f, 0.95f}, 1); // glowing dome
    const int pieces = 20;
    const float ring = 3.35f;
    for (int k = 0; k < pieces; ++k) {
        // Twenty boxes stand for the ring. Their spacing along a radius of 3.35 is about 1.05, and
        // each is 1.12 long, so neighbours overlap and leave no gaps. Turning each by its own
        // angle lays it along the circle.
        float a = engine::Mathf::PI * 2 * (static_cast<float>(k) + 0.5f) / pieces;
        c.p.Box(c.accent, {1.12f, 0.22f, 0.34f}, {std::sin(a) * ring, 0, std::cos(a) * ring},
                {0, a * engine::Mathf::Rad2Deg, 0}); // along the ring
    }
    for (int k = 0; k < 3; ++k) { // spokes holding the ring
        // The spokes stand at 60, 180 and 300 degrees from the nose. They begin at 2.2, inside the
        // hull's radius of 2.5, so their ends are hidden.
        float a = engine::Mathf::PI * 2 * static_cast<float>(k) / 3 + engine::Mathf::PI / 3;
        c.p.Strut(kMetal, {std::sin(a) * 2.2f, 0, std::cos(a) * 2.2f}, {std::sin(a) * ring, 0, std::cos(a) * ring},
                  0.16f);
    }
    for (float x : {-0.9f, 0.0f, 0.9f}) Thruster(c, x, -0.05f, -2.05f, 0.28f, c.accent);
    c.model.exhausts = {{-0.9f, 0, -2.6f}, {0.9f, 0, -2.6f}};
    Markers(c, 2 * ring, 2.0f);
    // Overrides the guns Markers has just placed, so it has to come after that call.
    c.model.guns[0] = {-1.2f, 0, 2.6f};
    c.model.guns[1] = {1.2f, 0, 2.6f};
    c.model.colliderSize = {5.0f, 1.6f, 5.0f};
    c.model.shadowRadius = 4;
}

void CrescentWing(Ctx& c) {
    std::vector<Vector2> blade;
    const int steps = 9;
    // The front edge runs left to right and the rear edge right to left, giving one closed outline
    // of twenty points that does not cross itself. The front tip lies at about (3.56, -0.6), the
    // rear one at (2.78, -2.2).
    for (int i = 0; i <= steps; ++i) { // leading edge, left tip to right tip
        float t = -1.15f + 2.3f * static_cast<float>(i) / steps;
        blade.push_back({3.9f * std::sin(t), 1.0f - 2.7f * (1 - std::cos(t))});
    }
    for (int i = steps; i >= 0; --i) { // trailing edge back
        float t = -1.05f + 2.1f * static_cast<float>(i) / steps;
        blade.push_back({3.2f * std::sin(t), -0.5f - 3.4f * (1 - std::cos(t))});
    }
    c.p.Planform(c.main, blade, 0.16f, {0, -0.1f, 0});
    c.p.Tube(c.main, 0.38f, 0.45f, -2.2f, 0.9f, 10, 0, 0.05f);
    c.p.Tube(c.main, 0.45f, 0.0f, 0.9f, 3.0f, 10, 0, 0.05f);
    c.p.Ball(kGlass, {0, 0.4f, 0.5f}, {0.32f, 0.28f, 1.0f});
    c.p.Fin(c.accent, {{-2.3f, 0.2f}, {-1.2f, 0.2f}, {-2.0f, 1.1f}, {-2.4f, 1.1f}}, 0.08f, {0, 0.05f, 0});
    for (float s : {-1.0f, 1.0f}) {
        c.p.Tube(c.accent, 0.28f, 0.3f, -1.9f, -0.1f, 8, s * 1.7f, -0.05f);
        c.p.Tube(c.accent, 0.3f, 0.0f, -0.1f, 0.5f, 8, s * 1.7f, -0.05f);
        Thruster(c, s * 1.7f, -0.05f, -1.9f, 0.26f, kFlame);
        c.p.Box(c.accent, {0.6f, 0.03f, 0.14f}, {s * 3.1f, 0.0f, -1.35f}, {0, s * 55, 0});
    }
    Thruster(c, 0, 0.05f, -2.2f, 0.3f, kFlame);
    c.model.exhausts = {{-1.7f, 0, -2.5f}, {1.7f, 0, -2.5f}};
    // The same arc as the leading edge at its last angle, 1.15; that angle also gives the span
    // below, so all three must change together. Markers puts the tips at z = 0, and the correction
    // after it moves them back to about -0.8, where the swept wing ends.
    const float tipZ = 1.0f - 2.7f * (1 - std::cos(1.15f));
    Markers(c, 2 * 3.9f * std::sin(1.15f), 1.4f);
    c.model.wingTips[0].z = c.model.wingTips[1].z = tipZ - 0.2f;
}

// Alternates outer and inner radii, starting with an outer point straight ahead, so there are
// twice as many vertices as points. `squashZ` shortens the star along the flight direction only:
// with outer 3.6 and 0.75, the front point is at z = 2.7 and the side point stays at x = 3.6.
std::vector<Vector2> Star(int points, float outer, float inner, float squashZ) {
    std::vector<Vector2> v;
    for (int i = 0; i < 2 * points; ++i) {
        float a = engine::Mathf::PI * static_cast<float>(i) / points;
        float r = i % 2 == 0 ? outer : inner;
        v.push_back({std::sin(a) * r, std::cos(a) * r * squashZ});
    }
    return v;
}

void TwinHullStar(Ctx& c) {
    c.p.Planform(c.main, Star(4, 3.6f, 1.3f, 0.75f), 0.14f, {0, -0.05f, -0.3f});
    c.p.Planform(c.accent, Star(4, 1.5f, 0.7f, 0.75f), 0.16f, {0, -0.04f, -0.3f});
    for (float s : {-1.0f, 1.0f}) {
        c.p.Tube(c.main, 0.3f, 0.42f, -2.6f, 1.0f, 10, s * 1.45f);
        c.p.Tube(c.main, 0.42f, 0.0f, 1.0f, 2.7f, 10, s * 1.45f);
        c.p.Box(c.accent, {0.06f, 0.08f, 2.8f}, {s * 1.88f, 0, -0.4f});
        for (float y : {-0.16f, 0.16f}) Thruster(c, s * 1.45f, y, -2.6f, 0.17f, c.accent);
    }
    c.p.Ball(kGlass, {0, 0.25f, 0.4f}, {0.55f, 0.4f, 1.1f});
    c.p.Ball(c.main, {0, 0.0f, -0.1f}, {0.7f, 0.35f, 1.5f});
    c.model.exhausts = {{-1.45f, 0, -3.1f}, {1.45f, 0, -3.1f}};
    Markers(c, 2 * 3.6f * std::sin(engine::Mathf::PI / 2), 1.8f);
    // Moved from the default places to just ahead of the two hull noses, which end at z = 2.7.
    c.model.guns[0] = {-1.45f, 0, 2.8f};
    c.model.guns[1] = {1.45f, 0, 2.8f};
    c.model.colliderSize = {5.0f, 1.6f, 5.0f};
}

// A mesh of its own, centred on the hub, so it can turn apart from the body. Blades are spread
// evenly: three stand at 0, 120 and 240 degrees.
std::shared_ptr<const engine::Mesh> PropellerMesh(int blades, float radius, const Color& hub) {
    engine::MeshBuilder b;
    b.SetFaceVariation(kFaceVariation);
    PlaneParts p(b);
    p.Tube(hub, 0.26f, 0.0f, -0.05f, 0.45f, 8); // spinner
    for (int k = 0; k < blades; ++k) {
        float a = 360.0f * static_cast<float>(k) / static_cast<float>(blades);
        engine::Matrix4 m = glm::mat4_cast(engine::Quat::AngleAxis(a, engine::Vec::Forward));
        // The right-hand rotation applies first: the blade is twisted 18 degrees about its own
        // length, then swung to its place round the hub. In the other order, each blade would be
        // twisted about the upright axis instead.
        engine::Matrix4 blade = m * glm::mat4_cast(engine::Quat::AngleAxis(18, engine::Vec::Up));
        b.SetColor(Color::Hex(0x3b2f28)).SetTransform(blade);
        // The blade starts 0.1 from the centre, inside the spinner's radius of 0.26, so its root
        // is hidden.
        b.AddBox({0.2f, radius, 0.05f}, {0, radius * 0.5f + 0.1f, 0});
        b.SetColor(Color::Hex(0xe8d36a)).AddBox({0.21f, 0.16f, 0.06f}, {0, radius + 0.02f, 0}); // painted tips
        b.ResetTransform();
    }
    return b.Build();
}
} // namespace

PlaneModel PlaneModelBuilder::Build(const PlaneCatalogueEntry& entry, int index) {
    Ctx c(entry, index);
    // There is no default case: a new style without a line here would give a body with no parts
    // and the model's default markers.
    switch (entry.wingStyle) {
    case W::BiplaneStraight: Biplane(c, false); break;
    case W::BiplaneStaggered: Biplane(c, true); break;
    case W::Triplane: Triplane(c); break;
    case W::ParasolMonoplane: Parasol(c); break;
    case W::LowWingMonoplane: LowWing(c); break;
    case W::GullWing: Gull(c); break;
    case W::SweptJet: SweptJet(c); break;
    case W::DeltaJet: DeltaJet(c); break;
    case W::ForwardSweptJet: ForwardSweptJet(c); break;
    case W::RingSaucer: RingSaucer(c); break;
    case W::CrescentWing: CrescentWing(c); break;
    case W::TwinHullStar: TwinHullStar(c); break;
    }
    c.model.body = c.b.Build();
    // Has to follow the switch, since the style functions fill the propeller list and settle the
    // blade count and radius. One mesh serves every propeller of the plane.
    if (!c.model.propellers.empty()) c.model.propeller = PropellerMesh(c.blades, c.bladeRadius, c.accent);
    return c.model;
}

// Builds a model on its first request and returns the same object afterwards, so the reference
// stays valid and the meshes are shared. Out-of-range indices are clamped: -1 gives the first
// plane, and anything past the end gives the last.
const PlaneModel& PlaneModelBuilder::Get(int index) {
    static std::array<PlaneModel, kPlaneCatalogueSize> models;
    static std::array<bool, kPlaneCatalogueSize> built{};
    index = std::clamp(index, 0, kPlaneCatalogueSize - 1);
    if (!built[index]) {
        models[index] = Build(PlaneCatalogue()[index], index);
        built[index] = true;
    }
    return models[index];
}

} // namespace content
