// The flight model over the authored landscape: a plane that takes every corner on the right side
// flies on through forest, desert and water without touching a wall; one that holds the middle
// of the track at a corner flies into one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/terrain/LandscapeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/core/MainManager.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/FlightFixture.h"
#include "game/flight/PlaneMover.h"
#include "game/world/LandscapeManager.h"
#include "game/world/LandscapeTally.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the plane's contacts with terrain walls.
class WallRecorder : public engine::Component {
public:
    // Counts contacts begun, not frames spent touching: the tag comparison adds 1 for a wall and 0
    // for anything else the plane enters.
    int hits = 0;
    void OnTriggerEnter(engine::GameObject* other) override { hits += other->CompareTag("TerrainCollider"); }
};

class LandscapeFlight : public ::testing::Test {
protected:
    void SetUp() override {
        flighttest::ResetFlightState(21, 1e9f);
        game::Globals::tutorialManager.shownTurnLeftTutorial = game::Globals::tutorialManager.shownTurnRightTutorial = true;

        world = std::make_unique<engine::World>();
        world->BeginBuild();
        input = world->CreateObject("Input Manager")->AddComponent<game::InGameInputManager>();
        // The tests write the tilt fields of this disabled component themselves, before each Step
        // of their loops.
        input->SetEnabled(false);
        content::LandscapeBuilder::Build(*world, world->CreateObject("Game Manager"));
        plane = world->CreateObject("Airplane0");
        plane->tag = "Plane0";
        plane->transform()->SetPosition({0, 10, 0});
        mover = plane->AddComponent<game::PlaneMover>();
        plane->AddComponent<engine::Rigidbody>();
        plane->AddComponent<engine::SphereCollider>()->radius = 1.8f;
        walls = plane->AddComponent<WallRecorder>();
        world->EndBuild();
        // The manager is created inside LandscapeBuilder::Build and not by this fixture, so it is
        // looked up by name once the build has ended.
        landscape = world->FindIncludingInactive("Landscape Manager")->GetComponent<game::LandscapeManager>();
        world->Step(kFrame);
    }
    void TearDown() override { world.reset(); }

    // Steers as a player does: out to the side of a corner before it, weaving a little elsewhere.
    void Steer(float time) {
        using game::TerrainDirection;
        TerrainDirection next = landscape->currentTerrainDirection;
        // The current piece decides only while it is a corner and the mover has no horizontal move
        // direction yet. Once the mover has one, holding the old tilt would steer for a corner
        // already taken, so the newest piece decides instead.
        if (next == TerrainDirection::Straight || mover->horizontalMoveDirection != game::HorizontalMoveDirection::None)
            next = landscape->lastTerrainDirection;
        if (next == TerrainDirection::Left) input->horizontalTilt = -1;
        else if (next == TerrainDirection::Right) input->horizontalTilt = 1;
        else input->horizontalTilt = 0.8f * std::sin(time * 1.7f);
        // The two sines have different periods, about 3.7 seconds across and 7 seconds up and
        // down, so the weave does not keep to one repeated line.
        input->verticalTilt = std::sin(time * 0.9f);
    }

    // The pointers below reach into this world and dangle once TearDown resets it.
    std::unique_ptr<engine::World> world;
    game::InGameInputManager* input = nullptr;
    engine::GameObject* plane = nullptr;
    game::PlaneMover* mover = nullptr;
    WallRecorder* walls = nullptr;
    game::LandscapeManager* landscape = nullptr;
};

TEST_F(LandscapeFlight, TakingEveryCornerFliesOnThroughEveryKind) {
    // The tallies are static and would otherwise carry over from a test run earlier in the same
    // process.
    game::LandscapeTally::Reset();
    auto& stats = game::Globals::gameStats;
    float time = 0, inWater = 0;
    int corners = 0, laid = 0;
    // The time limit ends the loop if no more pieces are laid; the count check after the loop then
    // fails instead of the test hanging.
    while (landscape->LaidCount() < 160 && time < 2000) {
        Steer(time);
        world->Step(kFrame);
        time += kFrame;
        // No boss fights here: a water stretch lasts 20 seconds.
        inWater = stats.isInBossMode ? inWater + kFrame : 0;
        // The clock goes back to 0 on a frame that finds the flag down, so the next water stretch
        // gets its own 20 seconds.
        if (inWater > 20) stats.isInBossMode = false;
        ASSERT_TRUE(game::Globals::selectedPlane.isAlive) << "after " << landscape->LaidCount() << " pieces";
        ASSERT_EQ(walls->hits, 0) << "after " << landscape->LaidCount() << " pieces";
        // A piece stays the newest for many frames, so it is looked at only when the count
        // changes. The pieces in place at the start are not counted.
        if (landscape->LaidCount() != laid) {
            laid = landscape->LaidCount();
            corners += landscape->lastTerrainDirection != game::TerrainDirection::Straight;
        }
    }
    EXPECT_GE(landscape->LaidCount(), 160);
    EXPECT_GE(game::LandscapeTally::desertStretches, 1);
    EXPECT_GE(game::LandscapeTally::waterStretches, 2);
    EXPECT_GT(corners, 30);
}

TEST_F(LandscapeFlight, HoldingTheMiddleAtACornerEndsInAWall) {
    float time = 0;
    while (game::Globals::selectedPlane.isAlive && walls->hits == 0 && time < 200) {
        input->horizontalTilt = 0;
        world->Step(kFrame);
        time += kFrame;
    }
    // The loop stops after the first step with a hit, so one wall gives 1. A death from another
    // cause, or running out of time, leaves 0.
    EXPECT_EQ(walls->hits, 1) << "the wall, not the edge of the world, stops it";
    // The plane must have met the wall on a corner piece; a hit on a straight would mean a wall
    // across the open track.
    EXPECT_NE(landscape->currentTerrainDirection, game::TerrainDirection::Straight);
}

} // namespace
