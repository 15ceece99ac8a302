// A plane that misses a corner on a real landscape flies off the laid pieces and crashes, even
// where no wall stands to catch it; one that holds the turning side flies on.
#include "game/world/WorldFixture.h"

#include "game/flight/PlaneMover.h"

namespace {

using game::Globals;

class OffTrackTest : public worldtest::WorldFixture {
protected:
    game::PlaneMover* AddMover() {
        Build();
        Globals::selectedPlane.maxFuel = 1000;
        Globals::selectedPlane.Reset();
        Globals::selectedPlane.initialSpeed = 150;
        Globals::lastCollidedHandicap = game::HandicapType::None;
        auto* mover = plane->AddComponent<game::PlaneMover>();
        world().Step(1.0f / 60);
        return mover;
    }
};

TEST_F(OffTrackTest, AMissedCornerEndsInTheTerrain) {
    game::PlaneMover* mover = AddMover();
    for (int i = 0; i < 60 * 120 && Globals::selectedPlane.isAlive; ++i) world().Step(1.0f / 60);
    ASSERT_FALSE(Globals::selectedPlane.isAlive) << "a corner comes within two minutes";
    EXPECT_TRUE(mover->turnPointPassed);
    EXPECT_EQ(Globals::lastCollidedHandicap, game::HandicapType::Terrain);
    EXPECT_FLOAT_EQ(mover->speed, 0);
}

TEST_F(OffTrackTest, HoldingTheTurningSideFliesEveryCorner) {
    game::PlaneMover* mover = AddMover();
    int turns = 0;
    game::HorizontalMoveDirection last = game::HorizontalMoveDirection::None;
    for (int i = 0; i < 60 * 120 && Globals::selectedPlane.isAlive; ++i) {
        // The side of the corner still ahead under the plane, else of the piece beyond.
        game::TerrainDirection d = landscape->currentTerrainDirection;
        const bool ahead = glm::dot(mover->lookDirection, landscape->currentTerrainCenter - plane->transform()->position()) > 0;
        if (d == game::TerrainDirection::Straight || !ahead ||
            mover->horizontalMoveDirection != game::HorizontalMoveDirection::None)
            d = landscape->lastTerrainDirection;
        mover->strafeDist = d == game::TerrainDirection::Left ? -5.0f : d == game::TerrainDirection::Right ? 5.0f : 0.0f;
        world().Step(1.0f / 60);
        if (last == game::HorizontalMoveDirection::None && mover->horizontalMoveDirection != last) ++turns;
        last = mover->horizontalMoveDirection;
    }
    EXPECT_TRUE(Globals::selectedPlane.isAlive);
    EXPECT_FALSE(mover->turnPointPassed);
    EXPECT_GE(turns, 8);
}

} // namespace
