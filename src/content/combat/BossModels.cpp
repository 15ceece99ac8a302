/*
 * Builds the boss and tracer meshes out of coloured primitives. Every function keeps its mesh in a
 * static filled by a lambda on the first call, so later calls hand back the same one. The builder
 * carries state: colour and transform hold for the parts that follow until changed or reset, so
 * reordering lines can recolour or displace other parts. BossTemplates.cpp places turrets, rotors
 * and muzzle flashes by these measurements.
 */
#include "content/combat/BossModels.h"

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
constexpr engine::Color kNavyGrey = engine::Color::Hex(0x4a5360);
constexpr engine::Color kNavyDark = engine::Color::Hex(0x2c323b);
constexpr engine::Color kDeckGrey = engine::Color::Hex(0x6b737c);
constexpr engine::Color kBootRed = engine::Color::Hex(0xa8221c);
constexpr engine::Color kGunshipBlack = engine::Color::Hex(0x2e3440);
constexpr engine::Color kGunshipGrey = engine::Color::Hex(0x59616d);
constexpr engine::Color kVisorRed = engine::Color::Hex(0xff3a2a);
constexpr engine::Color kTracerCore = engine::Color::Hex(0xeaf6ff);
} // namespace

SharedMesh BossBoatMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.07f);
        // Hull outline from above, extruded down as a slab: a long pointed bow, a square stern.
        const std::vector<Vector2> hull = {{0, 15.0f}, {3.0f, 8.0f}, {4.4f, 1.0f}, {4.4f, -9.0f}, {3.8f, -12.5f},
                                           {-3.8f, -12.5f}, {-4.4f, -9.0f}, {-4.4f, 1.0f}, {-3.0f, 8.0f}};
        b.SetTransform({0, 0.4f, 0}, {90, 0, 0});
        b.SetColor(kBootRed).AddExtrusion(hull, 1.4f);
        // The grey slab begins at 2.6 and runs down 2.2 to 0.4, exactly where the red slab starts;
        // that one goes on to -1.0, below the waterline at 0. A change to one depth or height
        // needs the other slab moved to match.
        b.SetTransform({0, 2.6f, 0}, {90, 0, 0});
        b.SetColor(kNavyGrey).AddExtrusion(hull, 2.2f);
        b.ResetTransform();
        b.SetColor(kDeckGrey).AddBox({7.6f, 0.2f, 20.0f}, {0, 2.7f, -1.5f});
        // Bridge block, wheelhouse with dark windows, funnel and mast.
        b.SetColor(kNavyGrey).AddBox({5.6f, 3.2f, 7.0f}, {0, 4.4f, -2.0f});
        // The parts are stacked by hand: deck top at 2.8, bridge from 2.8 to 6.0, wheelhouse from
        // 6.0 to 8.2, roof from 8.2 to 8.5. Changing one height means moving everything above it.
        b.SetColor(kNavyGrey).AddBox({4.6f, 2.2f, 3.6f}, {0, 7.1f, -0.8f});
        b.SetColor(pal::kBlack).AddBox({4.7f, 0.7f, 1.0f}, {0, 7.5f, 0.9f});
        b.SetColor(kNavyDark).AddBox({5.0f, 0.3f, 4.2f}, {0, 8.35f, -0.8f});
        b.SetTransform({0, 7.2f, -4.6f}, {-12, 0, 0});
        b.SetColor(kNavyDark).AddFrustum(1.3f, 1.0f, 3.4f, 8);
        // Drawn before the reset, so the band shares the funnel's tilt and its 1.5 is measured
        // along the funnel.
        b.SetColor(kBootRed).AddCylinder(1.02f, 0.5f, 8, {0, 1.5f, 0});
        b.ResetTransform();
        b.SetColor(pal::kGunMetal).AddCylinder(0.2f, 6.5f, 6, {0, 11.5f, -1.5f});
        b.AddBox({3.2f, 0.18f, 0.18f}, {0, 13.0f, -1.5f});
        b.SetColor(kDeckGrey).AddBox({1.8f, 0.7f, 0.25f}, {0, 14.2f, -1.5f});
        b.SetColor(kVisorRed).AddBox({0.35f, 0.35f, 0.35f}, {0, 14.9f, -1.5f});
        // Railings and a numbered bow plate read as a warship from behind.
        b.SetColor(pal::kWhite);
        for (float x : {-4.3f, 4.3f}) b.AddBox({0.12f, 0.5f, 18.0f}, {x, 3.1f, -2.5f});
        b.AddBox({1.4f, 0.8f, 0.1f}, {0, 3.0f, -12.55f});
        return b.Build();
    }();
    return mesh;
}

SharedMesh BossTurretMountMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.08f);
        b.SetColor(kNavyDark).AddCylinder(1.9f, 0.9f, 10, {0, 0.45f, 0});
        return b.Build();
    }();
    return mesh;
}

SharedMesh BossTurretHeadMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.08f);
        // The body's origin is 0.75 above its underside. Turret hangs the head 1.6 above the
        // mount's base, so the underside, at 0.85, sinks slightly into the 0.9 high ring and
        // leaves no gap.
        b.SetColor(kNavyGrey).AddBox({2.8f, 1.5f, 3.0f}, {0, 0, -0.3f});
        b.SetColor(kNavyDark).AddWedge({2.8f, 0.6f, 1.2f}, {0, 0.1f, 1.8f});
        b.SetColor(pal::kGunMetal);
        for (float x : {-0.55f, 0.55f}) {
            // Turned 90 degrees about x, a cylinder lies along z: length 3.6 centred on 3.0 spans
            // 1.2 to 4.8. The MuzzleEffect child in Turret, at 4.9, has to follow if the barrels
            // change.
            b.SetTransform({x, 0.1f, 3.0f}, {90, 0, 0});
            b.AddCylinder(0.22f, 3.6f, 6);
        }
        b.ResetTransform();
        b.SetColor(kBootRed).AddBox({2.85f, 0.25f, 0.6f}, {0, 0.78f, -1.2f});
        return b.Build();
    }();
    return mesh;
}

SharedMesh BossHeliMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.1f);
        // Long narrow fuselage with a tandem canopy and a red sensor eye in the nose.
        b.SetTransform(Vector3(0), Vector3(0), {2.1f, 2.2f, 5.2f});
        // A unit sphere stretched by the transform, so the scale gives the fuselage's half-sizes
        // directly: it runs from -5.2 to 5.2 in z.
        b.SetColor(kGunshipBlack).AddSphere(1, 1);
        b.SetTransform({0, 0.9f, 1.6f}, Vector3(0), {1.1f, 1.0f, 2.6f});
        b.SetColor(pal::kHeliGlass).AddSphere(1, 0);
        b.ResetTransform();
        b.SetColor(kVisorRed).AddSphere(0.55f, 0, {0, -0.5f, 5.0f});
        // Engine humps under the rotor mast.
        b.SetColor(kGunshipGrey);
        for (float x : {-1.1f, 1.1f}) {
            b.SetTransform({x, 1.6f, -0.8f}, {90, 0, 0});
            b.AddCylinder(0.7f, 3.2f, 8);
        }
        b.ResetTransform();
        // The mast's top, 2.6 + 0.7 = 3.3, ends inside the rotor hub, which is 0.5 high and is
        // placed at 3.4 by RegisterHelicopter.
        b.SetColor(pal::kGunMetal).AddCylinder(0.35f, 1.4f, 6, {0, 2.6f, 0});
        // Tail boom, fin and stabiliser.
        b.SetTransform({0, 0.6f, -7.5f}, {90, 0, 0});
        // Spans z -11.5 to -3.5, so its front 1.7 lies inside the fuselage and the joint is
        // hidden.
        b.SetColor(kGunshipBlack).AddFrustum(0.9f, 0.35f, 8.0f, 6);
        b.ResetTransform();
        b.SetColor(kGunshipGrey).AddWedge({0.3f, 2.8f, 1.8f}, {0, 1.8f, -11.2f});
        b.SetColor(kGunshipGrey).AddBox({3.6f, 0.15f, 1.0f}, {0, 0.7f, -10.4f});
        // Stub wings with a rocket pod under each, the missile rails' homes.
        b.SetColor(kGunshipGrey).AddBox({7.4f, 0.22f, 1.6f}, {0, -0.2f, 0.2f});
        for (float x : {-3.3f, 3.3f}) {
            b.SetTransform({x, -0.75f, 0.3f}, {90, 0, 0});
            b.SetColor(pal::kGunMetal).AddCylinder(0.45f, 2.6f, 8);
            // In the turned frame y points forward, so this sits at z 0.3 + 1.6 = 1.9, the spot
            // RegisterHelicopter gives the Missile children.
            b.SetColor(kBootRed).AddCone(0.45f, 0.6f, 8, {0, 1.6f, 0});
            b.ResetTransform();
        }
        // Chin gun and skids.
        b.SetTransform({0, -1.9f, 3.6f}, {90, 0, 0});
        b.SetColor(pal::kGunMetal).AddCylinder(0.16f, 2.4f, 6);
        b.ResetTransform();
        b.SetColor(pal::kGunMetal).AddSphere(0.5f, 0, {0, -1.8f, 3.0f});
        for (float x : {-1.6f, 1.6f}) {
            b.AddBox({0.2f, 0.2f, 5.0f}, {x, -2.5f, 0.4f});
            b.AddBox({0.15f, 1.0f, 0.15f}, {x, -2.0f, 1.6f});
            b.AddBox({0.15f, 1.0f, 0.15f}, {x, -2.0f, -0.8f});
        }
        // Red hazard stripes on the boom tell it from the ordinary helicopters.
        b.SetColor(kBootRed);
        b.AddBox({1.5f, 0.2f, 0.5f}, {0, 0.95f, -5.2f});
        b.AddBox({1.2f, 0.2f, 0.5f}, {0, 0.8f, -7.0f});
        return b.Build();
    }();
    return mesh;
}

SharedMesh BossRotorMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        constexpr int kBlades = 5;
        b.SetColor(pal::kBlack);
        for (int i = 0; i < kBlades; ++i) {
            // Five blades stand 72 degrees apart, each reaching from 0.1 to 9.1 out from the axle;
            // the hub, radius 0.6, covers their inner ends. The axle stays at the origin so that
            // the mesh spins about y without wobbling.
            b.SetTransform(Vector3(0), {0, 360.0f * static_cast<float>(i) / kBlades, 0});
            b.AddBox({0.75f, 0.12f, 9.0f}, {0, 0, 4.6f});
        }
        b.ResetTransform();
        b.SetColor(pal::kGunMetal).AddCylinder(0.6f, 0.5f, 8);
        return b.Build();
    }();
    return mesh;
}

SharedMesh BossTailRotorMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        // Two bars crossed in the y-z plane make four blades around x. Being only 0.1 thick, they
        // fit beside the 0.3 thick tail fin.
        b.SetColor(pal::kBlack).AddBox({0.1f, 3.0f, 0.35f});
        b.AddBox({0.1f, 0.35f, 3.0f});
        return b.Build();
    }();
    return mesh;
}

SharedMesh PlaneShellMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        // The tracer comes out 3.8 long and 0.56 wide. Its hit radius is set separately in
        // RegisterPlaneAmmo, so resizing one leaves the other as it was.
        b.SetTransform(Vector3(0), Vector3(0), {0.28f, 0.28f, 1.9f});
        b.SetColor(kTracerCore).AddSphere(1, 0);
        return b.Build();
    }();
    return mesh;
}

} // namespace content
