/*
 * Checks how the track is laid ahead of the plane: where each piece is put, how it is turned, when
 * the next one follows and how old ones are reused. Each test calls Build first, since the
 * fixture's pointers are null until then. EnterNewestPiece then moves the plane, and one step
 * there makes the newest piece the current one and lays another beyond it. The resulting enter,
 * exit and centre points are compared with values worked out from 300-unit pieces. Where a certain
 * shape of track is needed, ScriptNext rewrites the running scenario before the plane moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "game/world/LandscapeTally.h"
#include "game/world/TerrainBounds.h"
#include "game/world/WorldFixture.h"

namespace worldtest {

namespace {
// One tolerance serves both world units and degrees, and leaves room for float rounding in the
// rotations.
constexpr float kEps = 0.01f;

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
    EXPECT_NEAR(a.z, b.z, kEps) << what;
}

// Yaw of a piece in degrees, in (-180, 180].
float YawOf(const GameObject* piece) {
    Vector3 f = piece->transform()->forward();
    // With x as the first argument, a forward of +z reads as 0, +x as 90 and -x as -90.
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
}
} // namespace

class LandscapeManagerTest : public WorldFixture {
protected:
    // Makes the next pieces the landscape lays come from `items`, in order.
    void ScriptNext(const std::vector<game::ScenarioItem>& items) {
        // Only the forest lists are edited, so this works while a forest scenario is being walked,
        // as it is right after Build.
        auto& s = scenario->forestScenarios[scenario->currentScenarioListIndex];
        // Keeps the items up to and including the current one and drops the rest: an index of 1
        // leaves items 0 and 1, and the scripted ones follow from 2.
        s.resize(static_cast<size_t>(scenario->currentScenarioIndex + 1));
        s.insert(s.end(), items.begin(), items.end());
    }
};

TEST_F(LandscapeManagerTest, StartsWithTwoStraightForestPiecesAlongZ) {
    Build();
    // Fatal, because the lines below dereference the two pieces.
    ASSERT_TRUE(landscape->IsReady());
    GameObject* a = landscape->currentTerrain;
    GameObject* b = landscape->lastTerrain;
    EXPECT_EQ(a, terrain->goStraightTerrains[0]);
    EXPECT_EQ(b, terrain->goStraightTerrains[1]);
    // The mesh spans local x from -300 to 0 and z from 0 to 300. At yaw 90 a local (x, z) lands at
    // (z, -x) from the origin, so an origin at x = -150 gives a square from -150 to 150 across the
    // track and from 0 to 300 along it.
    ExpectNear(a->transform()->position(), {-150, 0, 0}, "A");
    ExpectNear(b->transform()->position(), {-150, 0, 300}, "B");
    EXPECT_NEAR(YawOf(a), 90, kEps);
    ExpectNear(landscape->currentTerrainEnterPosition, {0, 0, 0}, "enter");
    ExpectNear(landscape->currentTerrainExitPosition, {0, 0, 300}, "exit");
    ExpectNear(landscape->currentTerrainCenter, {0, 0, 150}, "centre");
    ExpectNear(landscape->lastTerrainCenter, {0, 0, 450}, "newest centre");
    ExpectNear(landscape->lastTerrainRightDirection, {1, 0, 0}, "right");
    EXPECT_EQ(landscape->currentTerrainDirection, TerrainDirection::Straight);
    EXPECT_EQ(ActivePieceCount(), 2);
    // The square the piece covers in the world lies right of x = -150 and ahead of z = 0.
    Vector3 h = game::TerrainBounds::HalfExtents(a);
    EXPECT_NEAR(h.x, 150, kEps);
    EXPECT_NEAR(h.z, 150, kEps);
}

// Entering each kind of piece from each heading: where the track leaves and how the piece is turned.
TEST_F(LandscapeManagerTest, LaysPiecesByTheirDirection) {
    struct Case {
        const char* what;
        std::vector<game::ScenarioItem> before; // pieces that set the heading
        game::ScenarioItem piece;
        // The right direction belongs to the exit, not the entrance: a left turn from +z leaves
        // along -x, whose right-hand side is +z.
        Vector3 enterDirection, exitDirection, rightDirection;
        // Follows from the enter direction alone, as the track's own yaw plus 90: +z gives 90, +x
        // 180, -x 0, and -z 270, written as -90.
        float yaw;
    };
    // Straight pieces 0 and 1 already lie in the world after Build, so the scripts use 2 and 3.
    const game::ScenarioItem straight{TerrainDirection::Straight, 2}, straight2{TerrainDirection::Straight, 3};
    const game::ScenarioItem left{TerrainDirection::Left, 0}, right{TerrainDirection::Right, 0};
    // A second corner in a row needs an object of its own, since the first is still the current
    // piece when the second is laid.
    const game::ScenarioItem left2{TerrainDirection::Left, 1}, right2{TerrainDirection::Right, 1};
    // The track heads along +z after Build and each corner in `before` turns it by 90 degrees, so
    // one left gives -x and two give -z.
    const Case cases[] = {
        {"straight heading +z", {}, straight, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, 90},
        {"left heading +z", {}, left, {0, 0, 1}, {-1, 0, 0}, {0, 0, 1}, 90},
        {"right heading +z", {}, right, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, 90},
        {"straight heading -x", {left}, straight, {-1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 0},
        {"straight heading +x", {right}, straight, {1, 0, 0}, {1, 0, 0}, {0, 0, -1}, 180},
        {"left heading -x", {left}, left2, {-1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, 0},
        {"right heading +x", {right}, right2, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, 180},
        {"straight heading -z", {left, left2}, straight, {0, 0, -1}, {0, 0, -1}, {-1, 0, 0}, -90},
        {"right heading -z", {right, right2, straight2}, left, {0, 0, -1}, {1, 0, 0}, {0, 0, -1}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        std::vector<game::ScenarioItem> items = c.before;
        items.push_back(c.piece);
        ScriptNext(items);
        // Each entry lays one item, so after the last one the piece under test is the newest and
        // the piece before it is the current one.
        for (size_t i = 0; i < items.size(); ++i) EnterNewestPiece();
        ASSERT_EQ(landscape->LaidCount(), static_cast<int>(items.size()));
        const Vector3 e = landscape->lastTerrainEnterPosition;
        ExpectNear(landscape->lastTerrainEnterDirection, c.enterDirection, "enter direction");
        ExpectNear(landscape->lastTerrainExitDirection, c.exitDirection, "exit direction");
        ExpectNear(landscape->lastTerrainRightDirection, c.rightDirection, "right direction");
        const float yaw = YawOf(landscape->lastTerrain);
        // fmod keeps the sign of its first argument, so 720 is added to keep that positive; -180
        // against 180 then gives 360 and a remainder of 0.
        EXPECT_NEAR(std::fmod(yaw - c.yaw + 720.0f, 360.0f), 0, kEps) << "yaw " << yaw;
        // The track enters at the previous exit and runs 150 to the centre of the square.
        ExpectNear(e, landscape->currentTerrainExitPosition, "enter at the previous exit");
        ExpectNear(landscape->lastTerrainCenter, e + c.enterDirection * 150.0f, "centre");
        const bool corner = c.piece.IsCorner();
        // A corner runs 150 in and 150 out. The first scripted piece enters at (0, 0, 600), so a
        // left corner there exits at (-150, 0, 750) and a straight at (0, 0, 900).
        ExpectNear(landscape->lastTerrainExitPosition,
                   corner ? e + c.enterDirection * 150.0f + c.exitDirection * 150.0f : e + c.enterDirection * 300.0f,
                   "exit");
        // The piece's world square is centred on the track's centre point.
        const Vector3 middle = landscape->lastTerrain->transform()->TransformPoint({-150, 0, 150});
        // Tests position and yaw together: the origin is at a corner of the mesh, so a wrong turn
        // would swing the middle away from the track.
        ExpectNear(middle, landscape->lastTerrainCenter, "square centre");
        EXPECT_EQ(landscape->lastTerrainDirection, corner ? c.piece.direction : TerrainDirection::Straight);
    }
}

TEST_F(LandscapeManagerTest, HandsOverThePieceAndParksTheOneBehind) {
    Build({}, true);
    GameObject* a = landscape->currentTerrain;
    GameObject* b = landscape->lastTerrain;
    // Both slots are read after Build, so that only the lay made below counts.
    const int handicapSlot = handicaps->currentHandicapListIndex;
    const int itemSlot = items->currentCoinListIndex;
    // Short of the newest piece nothing happens.
    plane->transform()->SetPosition({0, 10, 290});
    // At z = 290 the plane is still 10 units short of the second piece, which begins at 300.
    world().Step(0.025f);
    EXPECT_EQ(landscape->LaidCount(), 0);
    EnterNewestPiece();
    ASSERT_EQ(landscape->LaidCount(), 1);
    EXPECT_EQ(landscape->currentTerrain, b);
    EXPECT_NE(landscape->lastTerrain, b);
    ExpectNear(landscape->currentTerrainCenter, {0, 0, 450}, "current centre");
    EXPECT_FALSE(a->activeSelf());
    ExpectNear(a->transform()->position(), {0, 10000, 0}, "parked");
    EXPECT_NEAR(YawOf(a), 90, kEps);
    EXPECT_EQ(landscape->ActiveTerrainCount(), 2);
    // The active pieces are listed oldest first.
    EXPECT_EQ(landscape->ActiveTerrain(0), b);
    EXPECT_EQ(landscape->ActiveTerrain(1), landscape->lastTerrain);
    EXPECT_EQ(ActivePieceCount(), 2);
    // Both placers filled the new piece: each moved on to its next slot.
    EXPECT_EQ(handicaps->currentHandicapListIndex, (handicapSlot + 1) % 3);
    // The slots form a ring of three, so slot 2 is followed by slot 0.
    EXPECT_EQ(items->currentCoinListIndex, (itemSlot + 1) % 3);
}

TEST_F(LandscapeManagerTest, LaysNothingWhileThePlaneIsDead) {
    Build();
    game::Globals::selectedPlane.isAlive = false;
    EnterNewestPiece();
    EXPECT_EQ(landscape->LaidCount(), 0);
    game::Globals::selectedPlane.isAlive = true;
    // The newest piece has not changed, so the plane goes to the same spot. The count ends at 1
    // and not 2: the entry made while dead is not made up for.
    EnterNewestPiece();
    EXPECT_EQ(landscape->LaidCount(), 1);
}

// A long run: the same objects throughout, two pieces in use, the rest parked, and a track with no gaps.
TEST_F(LandscapeManagerTest, ReusesTheSamePiecesOverAThousandLays) {
    Build({}, true);
    auto& stats = game::Globals::gameStats;
    // Counted once the scene is complete, so an equal count after the run shows that laying pieces
    // adds no objects for good.
    const int objects = world().ObjectCount();
    const int colliders = world().Physics().ColliderCount();
    int waterPieces = 0, bossFights = 0;
    game::LandscapeTally::Reset();
    for (int i = 0; i < 1000; ++i) {
        // Saved before the step, because laying a piece overwrites it.
        const Vector3 exit = landscape->lastTerrainExitPosition;
        // The counter moves only on passes that find the flag up, so it counts passes in boss
        // mode, and every ninth lowers the flag. Without that the water scenario would loop to the
        // end of the run.
        if (stats.isInBossMode && ++bossFights % 9 == 0) stats.isInBossMode = false;
        EnterNewestPiece();
        ASSERT_EQ(landscape->LaidCount(), i + 1);
        ExpectNear(landscape->lastTerrainEnterPosition, exit, "no gap");
        ASSERT_EQ(ActivePieceCount(), 2) << i;
        // Transition pieces have tags of their own and are not counted here.
        waterPieces += TypeOf(landscape->lastTerrain) == TerrainType::Water;
    }
    EXPECT_GT(waterPieces, 50);
    // Land and sea take turns: forest and desert alternate with a water stretch between.
    EXPECT_EQ(game::LandscapeTally::piecesLaid, 1000);
    EXPECT_GE(game::LandscapeTally::waterStretches, 5);
    // The run can stop on land or on water, so the two counts may differ by one.
    EXPECT_NEAR(static_cast<double>(game::LandscapeTally::forestStretches + game::LandscapeTally::desertStretches),
                static_cast<double>(game::LandscapeTally::waterStretches), 1.0);
    EXPECT_NEAR(static_cast<double>(game::LandscapeTally::forestStretches),
                static_cast<double>(game::LandscapeTally::desertStretches), 1.0);
    EXPECT_EQ(world().ObjectCount(), objects);
    EXPECT_EQ(world().Physics().ColliderCount(), colliders);
    // Pieces that were never laid must wait at the same spot as those laid and left behind.
    for (auto* list : {&terrain->goStraightTerrains, &terrain->turnLeftTerrains, &terrain->turnRightTerrains})
        for (GameObject* p : *list)
            if (!p->activeSelf()) ExpectNear(p->transform()->position(), {0, 10000, 0}, "parked");
}

} // namespace worldtest
