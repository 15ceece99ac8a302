/*
 * Builds the low-poly meshes of obstacles, enemies, their ammunition and the blast out of boxes,
 * spheres, cylinders and extrusions. A function builds its mesh on the first call inside a static
 * local and returns the same shared mesh from then on, so copies of a prefab share geometry and
 * must not alter it. Standing objects are modelled around a marker at flight height and reach down
 * to the ground at -g; flying ones and separate parts are centred on their own origin, with the
 * front along +z. The contact shapes in CombatTemplates.cpp repeat these sizes as plain numbers,
 * so change both together.
 */
#include "content/combat/HandicapModels.h"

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
constexpr float g = kGroundDepth;
}

// Three unit spheres squashed into boulders. SetTransform replaces the previous placement, so no
// reset is needed between them.
SharedMesh RockMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.16f);
        b.SetTransform({0, -g + 5.0f, 0}, {8, 20, 6}, {6.2f, 6.6f, 5.4f});
        b.SetColor(pal::kRockGrey).AddSphere(1, 0);
        b.SetTransform({3.8f, -g + 2.2f, 2.0f}, {20, 50, 0}, {3.2f, 2.8f, 3.0f});
        b.SetColor(pal::kRockDark).AddSphere(1, 0);
        b.SetTransform({-1.0f, -g + 9.8f, 0.4f}, {0, 35, 12}, {3.2f, 1.0f, 2.6f});
        b.SetColor(pal::kRockMoss).AddSphere(1, 0);
        return b.Build();
    }();
    return mesh;
}

SharedMesh WallMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.1f);
        const float top = 1.0f, width = 26.0f, rows = 5;
        // The five rows share the height from the ground to y = 1, so the bricks grow with the
        // ground depth while their number stays the same.
        float rowHeight = (top + g) / rows;
        for (int r = 0; r < static_cast<int>(rows); ++r) {
            float y = -g + rowHeight * (static_cast<float>(r) + 0.5f);
            // Odd rows shift by 1.6, about half the 3.25 brick spacing, for a staggered bond.
            float offset = r % 2 == 0 ? 0.0f : 1.6f;
            for (int i = 0; i < 8; ++i) {
                float x = -width * 0.5f + offset + 3.25f * static_cast<float>(i) + 1.6f;
                // Drops a brick that would stick out at the right end. The eighth brick is centred
                // at 11.35 in an even row and stays; in a shifted row it would be at 12.95, past
                // the limit of 12, so those rows have seven.
                if (x > width * 0.5f - 1.0f) continue;
                b.SetColor((r + i) % 3 == 0 ? pal::kBrickDark : pal::kBrick);
                b.AddBox({3.1f, rowHeight - 0.12f, 2.0f}, {x, y, 0});
            }
        }
        // The cap runs from 1.0 to 1.5, the top of the contact box. The yellow band below it is a
        // little deeper than bricks and cap, so it stands out from their faces.
        b.SetColor(pal::kStone).AddBox({width + 0.6f, 0.5f, 2.4f}, {0, top + 0.25f, 0});
        b.SetColor(pal::kHazardYellow).AddBox({width + 0.7f, 0.35f, 2.5f}, {0, top - 0.6f, 0});
        return b.Build();
    }();
    return mesh;
}

SharedMesh BridgeMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.08f);
        const float deckBottom = 2.0f, deckTop = 4.5f, half = 24.0f;
        b.SetColor(pal::kStone);
        // Legs from the ground to the deck's top: the height is deckTop + g, so the centre is half
        // of deckTop - g.
        for (float x : {-half + 2.5f, half - 2.5f})
            b.AddBox({5, deckTop + g, 6}, {x, (deckTop - g) * 0.5f, 0});
        b.SetColor(pal::kRockDark)
            .AddBox({2 * half, deckTop - deckBottom, 7}, {0, (deckTop + deckBottom) * 0.5f, 0});
        b.SetColor(pal::kHazardYellow).AddBox({2 * half - 10, 0.4f, 7.2f}, {0, deckBottom + 0.3f, 0});
        // Truss over the deck.
        b.SetColor(pal::kBridgeSteel);
        for (float z : {-3.2f, 3.2f}) {
            b.AddBox({2 * half, 0.5f, 0.5f}, {0, deckTop + 4.0f, z});
            for (int i = 0; i <= 8; ++i) {
                // Nine posts 6 units apart, from -24 to 24, with eight bays between them.
                float x = -half + 2 * half * static_cast<float>(i) / 8;
                b.AddBox({0.45f, 4.0f, 0.45f}, {x, deckTop + 2.0f, z});
                // The last post has no bay after it, hence no brace.
                if (i < 8) {
                    // Half / 8 is 3, the middle of the 6-unit bay. Leaning 50 degrees, the 5.6
                    // brace is about 3.6 high and fits the 4-unit truss; the sign alternates to
                    // make a zigzag.
                    b.SetTransform({x + half / 8, deckTop + 2.0f, z}, {0, 0, i % 2 == 0 ? 50.0f : -50.0f});
                    b.AddBox({0.35f, 5.6f, 0.35f});
                    // Without this reset, the next post would be tilted and moved along with the
                    // brace.
                    b.ResetTransform();
                }
            }
        }
        return b.Build();
    }();
    return mesh;
}

// Stacked from the ground up: footing to 1.6, column to 4.8, and a ring from 4.6 to 5.2 that
// overlaps the column and carries the head.
SharedMesh TurretBaseMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.12f);
        b.SetColor(pal::kYachtDeck).AddFrustum(3.4f, 3.0f, 1.6f, 10, {0, -g + 0.8f, 0});
        b.SetColor(pal::kArmyDark).AddCylinder(1.6f, 3.2f, 8, {0, -g + 3.2f, 0});
        b.SetColor(pal::kArmyGreen).AddCylinder(2.0f, 0.6f, 8, {0, -g + 4.9f, 0});
        return b.Build();
    }();
    return mesh;
}

// Modelled around its own pivot without -g, because the "Head" child already lifts it. The barrels
// begin 0.3 inside the block, so no gap shows.
SharedMesh TurretHeadMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.1f);
        b.SetColor(pal::kArmyGreen).AddBox({2.6f, 1.6f, 2.4f});
        b.SetColor(pal::kHazardYellow).AddBox({2.7f, 0.3f, 2.5f}, {0, 0.5f, 0});
        b.SetTransform({-0.5f, 0.1f, 2.2f}, {90, 0, 0});
        b.SetColor(pal::kGunMetal).AddCylinder(0.22f, 2.6f, 6);
        b.SetTransform({0.5f, 0.1f, 2.2f}, {90, 0, 0});
        b.AddCylinder(0.22f, 2.6f, 6);
        return b.Build();
    }();
    return mesh;
}

SharedMesh ShellMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetTransform(Vector3(0), Vector3(0), {0.45f, 0.45f, 1.6f});
        b.SetColor(pal::kShellGlow).AddSphere(1, 0);
        return b.Build();
    }();
    return mesh;
}

SharedMesh LauncherMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.1f);
        b.SetColor(pal::kArmyDark).AddBox({4.5f, 1.2f, 5.5f}, {0, -g + 0.6f, 0});
        b.SetTransform({0, -g + 2.6f, 0}, {-25, 0, 0});
        b.SetColor(pal::kArmyGreen).AddBox({3.4f, 1.8f, 5.0f});
        b.SetColor(pal::kGunMetal);
        for (float x : {-0.85f, 0.85f}) {
            // Cylinders stand along y, so 90 degrees would lay them flat along z; 65 is 90 - 25,
            // which gives the tubes the same tilt as the box turned by -25 above.
            b.SetTransform({x, -g + 3.5f, 0.4f}, {65, 0, 0});
            b.AddCylinder(0.5f, 4.4f, 8);
        }
        return b.Build();
    }();
    return mesh;
}

SharedMesh MissileMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.06f);
        // Turns the builder's y axis onto z, so positive y offsets below lie towards the nose. The
        // body ends at 1.5, where the cone's base begins (2.05 - 0.55).
        b.SetTransform(Vector3(0), {90, 0, 0});
        b.SetColor(pal::kMissileWhite).AddCylinder(0.42f, 3.0f, 8);
        b.SetColor(pal::kMissileRed).AddCone(0.42f, 1.1f, 8, {0, 2.05f, 0});
        b.SetColor(pal::kGunMetal).AddCylinder(0.3f, 0.3f, 8, {0, -1.6f, 0});
        // The fins are given in plain axes again, with negative z at the tail.
        b.ResetTransform();
        b.SetColor(pal::kMissileRed);
        b.AddBox({2.0f, 0.1f, 0.6f}, {0, 0, -1.2f});
        b.AddBox({0.1f, 2.0f, 0.6f}, {0, 0, -1.2f});
        return b.Build();
    }();
    return mesh;
}

SharedMesh KamikazeMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.1f);
        b.SetTransform(Vector3(0), {90, 0, 0});
        // The narrow end is the tail. The cone in front has the same 0.95 radius as the wide end
        // and overlaps it by 0.05, which hides the seam.
        b.SetColor(pal::kKamikazeRed).AddFrustum(0.55f, 0.95f, 6.0f, 8);
        b.SetColor(pal::kKamikazeCream).AddCone(0.95f, 1.3f, 8, {0, 3.6f, 0});
        b.ResetTransform();
        b.SetColor(pal::kKamikazeRed).AddBox({9.5f, 0.28f, 1.9f}, {0, -0.2f, 0.6f});
        // Slightly thicker and deeper than the wing, so the cream bands show on its upper side and
        // edges instead of fighting with the red faces.
        b.SetColor(pal::kKamikazeCream).AddBox({1.6f, 0.3f, 1.95f}, {-3.4f, -0.19f, 0.6f});
        b.AddBox({1.6f, 0.3f, 1.95f}, {3.4f, -0.19f, 0.6f});
        b.SetColor(pal::kKamikazeRed).AddBox({3.4f, 0.2f, 1.0f}, {0, 0.1f, -2.6f});
        b.AddBox({0.2f, 1.5f, 1.2f}, {0, 0.8f, -2.6f});
        b.SetColor(pal::kHeliGlass).AddSphere(0.6f, 0, {0, 0.75f, 0.7f});
        b.SetColor(pal::kGunMetal).AddBox({0.12f, 2.6f, 0.12f}, {0, 0, 4.3f});
        return b.Build();
    }();
    return mesh;
}

SharedMesh ExclamationMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        std::vector<Vector2> tri = {{0, 1.9f}, {1.7f, -1.1f}, {-1.7f, -1.1f}};
        b.SetColor(pal::kWarning).AddExtrusion(tri, 0.2f);
        // The mark is 0.3 thick against the sign's 0.2, so it stands out by 0.05 on both faces and
        // can be read from front and back.
        b.SetColor(pal::kBlack).AddBox({0.32f, 1.2f, 0.3f}, {0, 0.25f, 0});
        b.AddBox({0.32f, 0.32f, 0.3f}, {0, -0.65f, 0});
        return b.Build();
    }();
    return mesh;
}

SharedMesh HelicopterMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.1f);
        b.SetTransform(Vector3(0), Vector3(0), {2.0f, 1.8f, 3.2f});
        b.SetColor(pal::kHeliOlive).AddSphere(1, 1);
        b.SetTransform({0, 0.2f, 2.2f}, Vector3(0), {1.3f, 1.1f, 1.3f});
        b.SetColor(pal::kHeliGlass).AddSphere(1, 0);
        b.ResetTransform();
        b.SetTransform({0, 0.4f, -4.5f}, {90, 0, 0});
        b.SetColor(pal::kHeliOlive).AddFrustum(0.6f, 0.3f, 5.0f, 6);
        b.ResetTransform();
        b.SetColor(pal::kArmyDark).AddBox({0.25f, 2.2f, 1.0f}, {0, 1.2f, -6.8f});
        // The mast reaches from 1.5 to 2.5; the separate rotor hangs at 2.4, just inside its top.
        b.SetColor(pal::kGunMetal).AddCylinder(0.3f, 1.0f, 6, {0, 2.0f, 0});
        for (float x : {-1.5f, 1.5f}) {
            b.AddBox({0.2f, 0.2f, 4.4f}, {x, -2.1f, 0.2f});
            b.AddBox({0.15f, 0.9f, 0.15f}, {x, -1.6f, 1.2f});
            b.AddBox({0.15f, 0.9f, 0.15f}, {x, -1.6f, -0.8f});
        }
        b.SetColor(pal::kHazardYellow).AddBox({0.3f, 0.3f, 0.3f}, {0, -1.2f, 2.9f});
        return b.Build();
    }();
    return mesh;
}

// Centred on the hub, so turning the object spins the two crossed bars in place as four blades of
// 6.5 units.
SharedMesh RotorMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetColor(pal::kBlack).AddBox({13.0f, 0.12f, 0.7f});
        b.AddBox({0.7f, 0.12f, 13.0f});
        b.SetColor(pal::kGunMetal).AddCylinder(0.45f, 0.4f, 6);
        return b.Build();
    }();
    return mesh;
}

SharedMesh YachtMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.06f);
        // Hull outline seen from above, extruded downward as a slab, pointed bow along +z.
        std::vector<Vector2> hull = {{0, 9.0f},      {2.6f, 4.0f},   {3.0f, -1.0f}, {2.8f, -7.0f},
                                     {-2.8f, -7.0f}, {-3.0f, -1.0f}, {-2.6f, 4.0f}};
        // The quarter turn lays the outline flat, with its y pointing to the bow. At 0.8 above the
        // water, the 2.4 slab has 0.4 below the surface and 2.0 above.
        b.SetTransform({0, -g + 0.8f, 0}, {90, 0, 0});
        b.SetColor(pal::kYachtHull).AddExtrusion(hull, 2.4f);
        // The scale works on the outline before the turn: 0.96 shrinks length and width for a
        // small step, while the 1 keeps the 0.6 thickness.
        b.SetTransform({0, -g + 2.3f, 0}, {90, 0, 0}, {0.96f, 0.96f, 1});
        b.SetColor(pal::kYachtWhite).AddExtrusion(hull, 0.6f);
        b.ResetTransform();
        b.SetColor(pal::kYachtDeck).AddBox({5.2f, 0.2f, 10.0f}, {0, -g + 2.7f, -1.5f});
        b.SetColor(pal::kYachtWhite).AddBox({4.2f, 2.2f, 6.5f}, {0, -g + 3.9f, -2.0f});
        b.SetColor(pal::kHeliGlass).AddBox({4.3f, 0.8f, 4.0f}, {0, -g + 4.1f, -1.0f});
        b.SetColor(pal::kYachtWhite).AddBox({3.2f, 1.6f, 3.6f}, {0, -g + 5.8f, -2.6f});
        b.SetColor(pal::kBlack).AddBox({3.3f, 0.5f, 1.4f}, {0, -g + 6.0f, -1.2f});
        b.SetColor(pal::kGunMetal).AddCylinder(0.15f, 5.0f, 6, {0, -g + 9.0f, -3.0f});
        // Offset by half its own width, so one edge touches the mast.
        b.SetColor(pal::kPowerDownRed).AddBox({1.6f, 0.9f, 0.08f}, {0.8f, -g + 10.8f, -3.0f});
        return b.Build();
    }();
    return mesh;
}

// The main ball has radius 1, so the scale of the explosion's pulse, 1.5 to 9, is roughly the
// blast's radius. The two smaller balls sit off centre and break up the round outline, reaching
// out to about 1.44 times that.
SharedMesh BlastMesh() {
    static SharedMesh mesh = [] {
        MeshBuilder b;
        b.SetFaceVariation(0.2f);
        b.SetColor(pal::kFireOrange).AddSphere(1.0f, 1);
        b.SetColor(pal::kFlashYellow).AddSphere(0.7f, 0, {0.4f, 0.3f, 0.2f});
        b.SetColor(pal::kSmokeGrey).AddSphere(0.6f, 0, {-0.6f, 0.5f, -0.3f});
        return b.Build();
    }();
    return mesh;
}

} // namespace content
