// The authored terrain pieces: what the landscape and the placers rely on, seams between pieces,
// a clear corridor for the plane, and walls that catch a missed corner.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/combat/CombatTemplates.h"
#include "content/terrain/TerrainCatalogue.h"
#include "content/terrain/TerrainSurface.h"
#include "content/terrain/TrackFrame.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/world/TerrainBounds.h"
#include "game/world/TerrainLayer.h"
#include "game/world/TerrainManager.h"

namespace {

using content::TerrainCatalogue;
using content::TerrainPieceRecipe;
using content::TrackFrame;
using engine::GameObject;
using engine::Vector3;
using game::TerrainDirection;
using game::TerrainType;

// Builds the whole catalogue into a world of its own for every test, so a test may move or
// activate pieces without disturbing the next one.
class TerrainPiecesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        world.BeginBuild();
        GameObject* game = world.CreateObject("Game Manager");
        catalogue = game->AddComponent<game::TerrainManager>();
        TerrainCatalogue::Build(world, *catalogue);
        world.EndBuild();
        // Straight pieces come first, then left turns, then right turns. The list only points at
        // the objects; it does not own them.
        for (auto* list : {&catalogue->goStraightTerrains, &catalogue->turnLeftTerrains, &catalogue->turnRightTerrains})
            for (GameObject* p : *list) pieces.push_back(p);
    }

    // The piece in the rest orientation at the origin, active, as the landscape lays it.
    void Lay(GameObject* piece) {
        // Pieces are parked 10000 up, so they have to be brought down as well as switched on.
        piece->transform()->SetPosition(Vector3(0));
        piece->SetActive(true);
    }

    // Finds the recipe by the piece's name. When there is none the test is marked as failed, but
    // the first recipe is still returned so that the caller has a valid reference to go on with.
    static const TerrainPieceRecipe& RecipeOf(const GameObject* piece) {
        for (const TerrainPieceRecipe& r : TerrainCatalogue::Recipes())
            if (piece->name == r.name) return r;
        ADD_FAILURE() << "no recipe for " << piece->name;
        return TerrainCatalogue::Recipes().front();
    }
    // Makes the height function from the recipe's type, direction and seed, so a test can ask for
    // the ground at any point instead of only at the mesh's vertices.
    static content::TerrainSurface SurfaceOf(const TerrainPieceRecipe& r) {
        content::GroundKind from, to;
        Kinds(r.type, from, to);
        return content::TerrainSurface(from, to, TrackFrame(r.direction), r.seed);
    }
    // Splits a terrain type into the ground at the entry and the ground at the exit. The two
    // differ only for the four change-over types; a type not listed counts as forest at both ends.
    static void Kinds(TerrainType t, content::GroundKind& from, content::GroundKind& to) {
        using content::GroundKind;
        switch (t) {
        case TerrainType::Water: from = to = GroundKind::Water; return;
        case TerrainType::Desert: from = to = GroundKind::Desert; return;
        case TerrainType::ForestToWater: from = GroundKind::Forest, to = GroundKind::Water; return;
        case TerrainType::WaterToForest: from = GroundKind::Water, to = GroundKind::Forest; return;
        case TerrainType::DesertToWater: from = GroundKind::Desert, to = GroundKind::Water; return;
        case TerrainType::WaterToDesert: from = GroundKind::Water, to = GroundKind::Desert; return;
        default: from = to = GroundKind::Forest; return;
        }
    }

    // Must find walls on inactive objects too, since the parked pieces are counted through here
    // before they are laid.
    std::vector<engine::BoxCollider*> Walls(GameObject* piece) {
        std::vector<engine::BoxCollider*> walls;
        piece->GetComponentsInChildren(walls, true);
        return walls;
    }

    engine::World world;
    game::TerrainManager* catalogue = nullptr;
    std::vector<GameObject*> pieces;
};

TEST_F(TerrainPiecesTest, CatalogueHasWhatTheLandscapeNeeds) {
    std::map<std::string, int> perType;
    // A missing key starts at 0, so a type without pieces reads as 0 below and fails there.
    for (GameObject* p : pieces) perType[p->tag] += 1;
    for (const char* type : {"Forest", "Desert", "Water"}) EXPECT_GE(perType[type], 4) << type;
    for (const char* type : {"ForestToWater", "WaterToForest", "DesertToWater", "WaterToDesert"}) {
        EXPECT_EQ(perType[type], 1) << type;
        // The tag count alone would also accept a change-over piece filed under the turns, so the
        // straight list is searched by itself.
        bool straight = false;
        for (GameObject* p : catalogue->goStraightTerrains) straight = straight || p->tag == type;
        EXPECT_TRUE(straight) << type << " must be a straight piece";
    }
    // Guards the two indexed reads that follow: with fewer than two straight pieces they would run
    // past the end.
    ASSERT_GE(catalogue->goStraightTerrains.size(), 2u);
    EXPECT_EQ(catalogue->goStraightTerrains[0]->tag, "Forest");
    EXPECT_EQ(catalogue->goStraightTerrains[1]->tag, "Forest");
    for (const char* type : {"Forest", "Desert", "Water"}) {
        int left = 0, right = 0;
        // The comparison adds 1 for a match and 0 otherwise, which makes this a count of the
        // pieces of that type.
        for (GameObject* p : catalogue->turnLeftTerrains) left += p->tag == type;
        for (GameObject* p : catalogue->turnRightTerrains) right += p->tag == type;
        EXPECT_GE(left, 1) << type;
        EXPECT_GE(right, 1) << type;
    }
}

TEST_F(TerrainPiecesTest, EveryPieceIsAParkedSquareWithMarkersAndWalls) {
    // The handicap check below looks up a prefab by each marker's tag, so those templates have to
    // be registered in this world first.
    content::RegisterCombatTemplates(world);
    for (GameObject* p : pieces) {
        SCOPED_TRACE(p->name);
        game::TerrainType type;
        EXPECT_TRUE(game::TryParseTerrainType(p->tag, type));
        EXPECT_EQ(p->layer, game::TerrainLayer::kTerrain);
        EXPECT_FALSE(p->activeSelf()) << "parked until laid";
        EXPECT_NEAR(p->transform()->position().y, 10000, 0.01f);
        // Half extents of 150 make each piece a square 300 on a side, the size the track's entry
        // and exit points are set out for.
        const Vector3 h = game::TerrainBounds::HalfExtents(p);
        EXPECT_NEAR(h.x, 150, 0.01f);
        EXPECT_NEAR(h.z, 150, 0.01f);

        engine::Transform* items = p->transform()->Find("Items");
        ASSERT_NE(items, nullptr);
        for (engine::Transform* m : items->Children()) {
            const std::string& name = m->gameObject()->name;
            // Zero is left out of the digits on purpose of the check: "Coin12" splits into "Coin"
            // and "12" and passes, while "Coin10" splits into "Coin" and "10" and fails on the 0.
            // A name with no digit at all stops the test.
            size_t digits = name.find_first_of("123456789");
            ASSERT_NE(digits, std::string::npos) << name;
            const std::string prefix = name.substr(0, digits);
            EXPECT_TRUE(prefix == "Fuel" || prefix == "Coin" || prefix == "Gem" || prefix == "PowerUp") << name;
            for (char c : name.substr(digits)) EXPECT_TRUE(c >= '1' && c <= '9') << name;
            // On the track line at flight height, as the catalogue set it.
            EXPECT_NEAR(m->localPosition().y, 10, 0.01f);
            EXPECT_NEAR(m->localPosition().z, 150, 0.01f);
        }
        const content::TerrainSurface surface = SurfaceOf(RecipeOf(p));
        engine::Transform* handicaps = p->transform()->Find("HandicapPositions");
        ASSERT_NE(handicaps, nullptr);
        EXPECT_GE(handicaps->childCount(), 1);
        for (engine::Transform* m : handicaps->Children()) {
            const std::string& tag = m->gameObject()->tag;
            EXPECT_TRUE(world.HasPrefab("Handicaps/" + tag)) << tag;
            const Vector3 at = m->localPosition();
            // Comparing the two truths checks both directions at once: a Yacht must stand where
            // the ground is below -1, and any other handicap where it is at -1 or higher.
            EXPECT_EQ(tag == "Yacht", surface.Height(at.x, at.z) < -1)
                << tag << " belongs " << (tag == "Yacht" ? "on water" : "on land");
        }
        const auto walls = Walls(p);
        EXPECT_GE(walls.size(), 6u);
        for (auto* w : walls) {
            EXPECT_EQ(w->gameObject()->tag, "TerrainCollider");
            EXPECT_EQ(w->gameObject()->layer, game::TerrainLayer::kTerrain);
        }
    }
}

// Any piece may follow any piece whose exit kind is its entry kind: the ground must meet edge to edge.
TEST_F(TerrainPiecesTest, NeighbouringPiecesMeetWithoutASeam) {
    int pairs = 0;
    for (const TerrainPieceRecipe& a : TerrainCatalogue::Recipes())
        for (const TerrainPieceRecipe& b : TerrainCatalogue::Recipes()) {
            const content::TerrainSurface sa = SurfaceOf(a), sb = SurfaceOf(b);
            // Only pairs that can follow each other count, so forest ground never has to meet
            // water. A piece may also follow itself, so a and b can be the same recipe.
            if (sa.To() != sb.From()) continue;
            // 25 points across the edge. The step of 12.5 is exact in binary, so the last one
            // lands on 150 itself.
            for (float v = -150; v <= 150; v += 12.5f) {
                // The exit edge of the first piece is t = 1 and the entry edge of the second is t
                // = 0. Each surface is asked in its own piece's coordinates; the shared v says
                // which points touch once the pieces are laid.
                Vector3 pa = sa.Frame().Position(1, v), pb = sb.Frame().Position(0, v);
                ASSERT_NEAR(sa.Height(pa.x, pa.z), sb.Height(pb.x, pb.z), 0.02f)
                    << a.name << " then " << b.name << " at " << v;
            }
            ++pairs;
        }
    // Without a floor on the count, a filter that let no pair through would make the test pass
    // without comparing anything.
    EXPECT_GT(pairs, 100);
}

// Nothing of a piece stands in the plane's reach (strafe 10, down to height 4.5, radius 1.8).
TEST_F(TerrainPiecesTest, TheCorridorAlongTheTrackIsClear) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(pieces[i]->name);
        const TrackFrame frame(RecipeOf(pieces[i]).direction);
        const auto* ground = pieces[i]->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(ground && ground->mesh);
        float highest = -1e9f;
        for (const engine::Vertex& v : ground->mesh->vertices) {
            content::TrackPoint p = frame.Locate(v.position.x, v.position.z);
            // The plane reaches 10 + 1.8 = 11.8 to either side, so a band of 14 leaves about 2 to
            // spare.
            if (std::fabs(p.v) < 14) highest = std::max(highest, v.position.y);
        }
        // At its lowest the plane's underside is at 4.5 - 1.8 = 2.7, just above this limit.
        EXPECT_LT(highest, 2.5f);
    }
}

// Flying the track never touches a wall; flying on at a corner, or turning the wrong way, does.
TEST_F(TerrainPiecesTest, WallsCatchAMissedCornerButNotTheTrack) {
    GameObject* probe = world.CreateObject("Probe");
    auto* sphere = probe->AddComponent<engine::SphereCollider>();
    sphere->radius = 1.8f;
    auto touches = [&](GameObject* piece, const Vector3& local) {
        // The point is given in the piece's own coordinates and carried into the world, so the
        // answer follows the piece wherever it stands.
        probe->transform()->SetPosition(piece->transform()->TransformPoint(local));
        for (auto* w : Walls(piece))
            if (engine::PhysicsWorld::Overlaps(*sphere, *w)) return true;
        return false;
    };
    auto check = [&](GameObject* piece, TerrainDirection dir) {
        SCOPED_TRACE(piece->name);
        // Pieces laid earlier stay at the origin as well, but touches looks only at the walls of
        // the piece it is given, so they do not disturb each other.
        Lay(piece);
        const TrackFrame frame(dir);
        for (float v : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f})
            for (float y : {2.7f, 10.0f, 17.3f})
                for (float t = 0; t <= 1.0001f; t += 0.02f) {
                    // Sampled a little wider than the strafe of 10. The lowest height, 2.7, is the
                    // plane's underside at its lowest; the upper bound of t sits just over 1 so
                    // that summed rounding does not drop the exit.
                    Vector3 p = frame.Position(t, v);
                    // Inside the lambda an ASSERT returns from the lambda only, so the remaining
                    // pieces are still checked.
                    ASSERT_FALSE(touches(piece, {p.x, y, p.z})) << "on the track at t " << t << " v " << v;
                }
        if (!frame.IsCorner()) return;
        // Flown straight on from the entry, at any offset too small to choose a side.
        for (float v : {-3.0f, 0.0f, 3.0f}) {
            bool hit = false;
            // Steps of 2 are shorter than the sphere's width of 3.6, so no wall can slip between
            // two samples. The run goes past the far edge, which is 300 from the entry.
            for (float d = 0; d < 420 && !hit; d += 2) hit = touches(piece, {-d, 10, 150 + v});
            EXPECT_TRUE(hit) << "flying straight on at " << v;
        }
        // Turned the other way.
        const TrackFrame wrong(dir == TerrainDirection::Left ? TerrainDirection::Right : TerrainDirection::Left);
        for (float v : {-8.0f, 0.0f, 8.0f}) {
            bool hit = false;
            for (float t = 0; t <= 1 && !hit; t += 0.01f) hit = touches(piece, wrong.Position(t, v) + Vector3(0, 10, 0));
            EXPECT_TRUE(hit) << "turning the wrong way at " << v;
        }
    };
    // The direction comes from the list a piece is in, not from its recipe, so a piece filed in
    // the wrong list is flown along the wrong track and fails.
    for (GameObject* p : catalogue->goStraightTerrains) check(p, TerrainDirection::Straight);
    for (GameObject* p : catalogue->turnLeftTerrains) check(p, TerrainDirection::Left);
    for (GameObject* p : catalogue->turnRightTerrains) check(p, TerrainDirection::Right);
}

// Far away, where the fog leaves a pixel or two of them, a piece's parts draw without their fine
// detail: what looks up (the ground, the crowns, the rocks' tops) is always drawn, and a forest
// leaves out a fair share of its triangles (the trunks and the crowns' undersides).
TEST_F(TerrainPiecesTest, FarPartsKeepTheGroundAndTheCrowns) {
    for (GameObject* piece : pieces) {
        SCOPED_TRACE(piece->name);
        const auto* ground = piece->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(ground && ground->mesh);
        const engine::Mesh& mesh = *ground->mesh;
        // With no parts the loop below would check nothing and pass.
        ASSERT_FALSE(mesh.parts.empty());
        uint32_t corners = 0, far = 0;
        for (const engine::MeshPart& part : mesh.parts) {
            ASSERT_LE(part.farIndexCount, part.indexCount);
            // Each part keeps what is always drawn in its first farIndexCount indices; the rest,
            // up to indexCount, is what goes missing far away. The step of 3 looks at the first
            // corner of each such triangle. A normal with y up to 0.3 points at most about 17
            // degrees above the horizon.
            for (uint32_t i = part.farIndexCount; i < part.indexCount; i += 3)
                EXPECT_LE(mesh.vertices[mesh.Corner(part.firstIndex + i)].normal.ToVector3().y, 0.3f)
                    << "an upward face left out far away";
            corners += part.indexCount, far += part.farIndexCount;
        }
        if (piece->tag == "Forest") {
            // At least a fifth must go: of 1000 corners, fewer than 800 may remain.
            EXPECT_LT(far, corners * 0.8f) << "the trees' fine detail";
        }
    }
}

TEST(TrackFrameTest, LocatesWhatItPositions) {
    for (TerrainDirection dir : {TerrainDirection::Straight, TerrainDirection::Left, TerrainDirection::Right}) {
        const TrackFrame frame(dir);
        for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
            for (float v : {-120.0f, -10.0f, 0.0f, 30.0f, 140.0f}) {
                Vector3 p = frame.Position(t, v);
                // Locate must undo Position. t is the share of the track flown, 0 at the entry and
                // 1 at the exit, while v is a distance to the side, hence the looser tolerance for
                // v.
                content::TrackPoint back = frame.Locate(p.x, p.z);
                EXPECT_NEAR(back.t, t, 1e-4f);
                EXPECT_NEAR(back.v, v, 1e-3f);
            }
        // Enters at the middle of the +x edge heading -x; leaves through its exit edge's middle.
        EXPECT_NEAR(glm::length(frame.Position(0, 0) - Vector3(0, 0, 150)), 0, 1e-3f);
        // The piece spans x from -300 to 0 and z from 0 to 300. Heading -x, left is towards z = 0
        // and right towards z = 300.
        const Vector3 exit = dir == TerrainDirection::Straight ? Vector3(-300, 0, 150)
                             : dir == TerrainDirection::Left   ? Vector3(-150, 0, 0)
                                                               : Vector3(-150, 0, 300);
        EXPECT_NEAR(glm::length(frame.Position(1, 0) - exit), 0, 1e-3f);
    }
}

} // namespace

// The renderer leaves out the sky behind ground by its floor: each cell's lowest and highest
// corner must hold every ground triangle over that cell, or sky would be left out where it shows.
TEST_F(TerrainPiecesTest, GroundFloorHoldsEveryGroundTriangle) {
    for (GameObject* p : pieces) {
        SCOPED_TRACE(p->name);
        auto* ground = p->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(ground, nullptr);
        const engine::Mesh& mesh = *ground->mesh;
        const engine::MeshFloor& f = mesh.floor;
        ASSERT_FALSE(f.Empty());
        // One low and one high value per cell, stored row by row.
        ASSERT_EQ(f.low.size(), static_cast<size_t>(f.columns * f.rows));
        // Ground triangles have every corner on the grid; plants do not.
        auto onGrid = [&](float v) { return std::fabs(v / f.cell - std::round(v / f.cell)) < 1e-4f; };
        int groundTriangles = 0;
        // Adding 2 on the left avoids subtracting from an unsigned count, which would wrap round
        // on an empty mesh.
        for (size_t t = 0; t + 2 < mesh.CornerCount(); t += 3) {
            Vector3 c[3];
            bool grid = true;
            for (int k = 0; k < 3; ++k) {
                c[k] = mesh.vertices[mesh.Corner(t + static_cast<size_t>(k))].position;
                // The floor's origin has two components, so its y holds the z of the ground plane.
                grid = grid && onGrid(c[k].x - f.origin.x) && onGrid(c[k].z - f.origin.y);
            }
            if (!grid) continue;
            // Corners lie on the lines between cells and could belong to several; the centre falls
            // inside just one.
            const Vector3 centre = (c[0] + c[1] + c[2]) / 3.0f;
            const int column = static_cast<int>((centre.x - f.origin.x) / f.cell);
            const int row = static_cast<int>((centre.z - f.origin.y) / f.cell);
            ASSERT_TRUE(column >= 0 && column < f.columns && row >= 0 && row < f.rows);
            // Row by row: with 30 columns, row 2 and column 5 give 65.
            const size_t k = static_cast<size_t>(row * f.columns + column);
            for (const Vector3& v : c) {
                EXPECT_GE(v.y, f.low[k] - 1e-4f);
                EXPECT_LE(v.y, f.high[k] + 1e-4f);
            }
            ++groundTriangles;
        }
        // Two triangles for each cell, so 30 by 30 cells need 1800. This also fails when the grid
        // test above lets too few triangles through to prove anything.
        EXPECT_GE(groundTriangles, f.columns * f.rows * 2);
    }
}
