// The corner warning over the authored landscape: it goes up the frame a corner's piece is laid
// ahead and comes down the frame its turn is decided, for left and right bends alike; a player
// who only reads it takes every corner; and the turn tutorials open when the first bend of each
// way is laid, with the whole straight still ahead.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "content/terrain/CornerMarks.h"
#include "content/terrain/LandscapeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/flight/FlightFixture.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/CornerWarning.h"
#include "game/world/LandscapeManager.h"

namespace {

using flighttest::kFrame;
using game::TerrainDirection;

// Builds the authored landscape with its manager, the warning, the corner boards and a plane, then
// lets the tests fly it frame by frame. Objects and components are created between BeginBuild and
// EndBuild, and those the tests follow are looked up afterwards.
class CornerWarningTest : public ::testing::Test {
protected:
    void SetUp() override {
        flighttest::ResetFlightState(5, 1e9f);
        world = std::make_unique<engine::World>();
        world->BeginBuild();
        input = world->CreateObject("Input Manager")->AddComponent<game::InGameInputManager>();
        // The tilt comes from Step, which writes it before each frame, so the component is kept
        // from running.
        input->SetEnabled(false);
        engine::GameObject* manager = world->CreateObject("Game Manager");
        content::LandscapeBuilder::Build(*world, manager);
        content::BuildCornerMarks(*world);
        warning = manager->AddComponent<game::CornerWarning>();
        engine::GameObject* plane = world->CreateObject("Airplane0");
        plane->tag = "Plane0";
        plane->transform()->SetPosition({0, 10, 0});
        mover = plane->AddComponent<game::PlaneMover>();
        plane->AddComponent<engine::Rigidbody>();
        plane->AddComponent<engine::SphereCollider>()->radius = 1.8f;
        world->EndBuild();
        landscape = world->FindIncludingInactive("Landscape Manager")->GetComponent<game::LandscapeManager>();
        // The boards are hidden while no corner is warned of, so the search has to include
        // inactive objects.
        marks = world->FindIncludingInactive(game::CornerWarning::kMarksName);
    }
    void TearDown() override { world.reset(); }

    // Steers by the warning alone, as a player reading the HUD would.
    void Step() {
        // Read before the world moves on, so the steering answers what the last frame showed.
        // Without a warning the tilt is 0 and the plane keeps its offset.
        const TerrainDirection shown = warning->Shown();
        input->horizontalTilt = shown == TerrainDirection::Left ? -1.0f : shown == TerrainDirection::Right ? 1.0f : 0.0f;
        world->Step(kFrame);
    }

    // Owns the objects the pointers below lead to; they are valid from SetUp until TearDown resets
    // the world.
    std::unique_ptr<engine::World> world;
    game::InGameInputManager* input = nullptr;
    game::PlaneMover* mover = nullptr;
    game::CornerWarning* warning = nullptr;
    game::LandscapeManager* landscape = nullptr;
    engine::GameObject* marks = nullptr;
};

TEST_F(CornerWarningTest, UpWhenTheCornerIsLaidDownWhenItsTurnIsDecided) {
    // Marked as already shown, so neither tutorial opens during the run.
    game::Globals::tutorialManager.shownTurnLeftTutorial = game::Globals::tutorialManager.shownTurnRightTutorial = true;
    std::map<TerrainDirection, int> raised, lowered;
    // Pieces laid while the world was built are not followed; tracking starts with the first one
    // laid after this count.
    int laid = landscape->LaidCount();
    const engine::GameObject* decided = nullptr;
    // The corners laid and not yet decided, oldest first (at most the one entered and the one ahead).
    std::vector<std::pair<const engine::GameObject*, TerrainDirection>> open;
    // Runs until each way has been warned of five times, or for four minutes of flight at 60
    // frames a second.
    for (int frame = 0; frame < 60 * 240 && (raised[TerrainDirection::Left] < 5 || raised[TerrainDirection::Right] < 5);
         ++frame) {
        Step();
        ASSERT_TRUE(game::Globals::selectedPlane.isAlive) << "reading the warning is enough to take every corner";
        if (landscape->LaidCount() != laid) {
            laid = landscape->LaidCount();
            // Looks at the newest piece alone, which relies on no more than one piece being laid
            // in a frame.
            if (landscape->lastTerrainDirection != TerrainDirection::Straight) {
                open.push_back({landscape->lastTerrain, landscape->lastTerrainDirection});
                // A corner laid while an older one is still open raises no warning yet. If a right
                // bend is laid behind an open left one, the right is counted below, once the left
                // has been decided.
                if (open.size() == 1) ++raised[open.front().second];
            }
        }
        // decidedTerrain changes when the mover settles a corner, whether it turns or misses. The
        // oldest open corner is then done, and the warning passes at once to the next, if there is
        // one.
        if (mover->decidedTerrain != decided) {
            decided = mover->decidedTerrain;
            ASSERT_FALSE(open.empty());
            EXPECT_EQ(open.front().first, decided) << "corners are decided in the order they were laid";
            ++lowered[open.front().second];
            open.erase(open.begin());
            if (!open.empty()) ++raised[open.front().second];
        }
        // Straight stands for no warning. The boards have to agree with it on every frame, not
        // just on the frames where it changes.
        const TerrainDirection expected = open.empty() ? TerrainDirection::Straight : open.front().second;
        ASSERT_EQ(warning->Shown(), expected) << "frame " << frame << ", piece " << laid;
        ASSERT_EQ(marks->activeSelf(), !open.empty());
        if (!open.empty()) {
            // The boards stand at the entry of the corner warned of, mirrored for a left bend.
            const bool current = open.front().first == landscape->currentTerrain;
            // A corner is warned of from the moment it is laid, when it is the last piece, until
            // the plane is on it and it has become the current piece. Its entry is therefore read
            // from one place or the other.
            const engine::Vector3 entry =
                current ? landscape->currentTerrainEnterPosition : landscape->lastTerrainEnterPosition;
            EXPECT_LT(engine::Vec::Distance(marks->transform()->position(), entry), 0.01f);
            EXPECT_EQ(marks->transform()->localScale().x < 0, expected == TerrainDirection::Left);
        }
    }
    for (TerrainDirection way : {TerrainDirection::Left, TerrainDirection::Right}) {
        EXPECT_GE(raised[way], 5) << static_cast<int>(way);
        // The loop can end with one warning still up, so one of the two ways may have been raised
        // once more than it was lowered.
        EXPECT_GE(lowered[way], raised[way] - 1) << static_cast<int>(way);
    }
}

TEST_F(CornerWarningTest, TurnTutorialsOpenWhenTheFirstBendOfEachWayIsLaid) {
    auto& tutorials = game::Globals::tutorialManager;
    std::map<TerrainDirection, bool> seen;
    int laid = landscape->LaidCount();
    for (int frame = 0; frame < 60 * 240 && seen.size() < 2; ++frame) {
        // Both flags are sampled before the step, so that a change can be pinned to this very
        // frame.
        const bool left = tutorials.shownTurnLeftTutorial, right = tutorials.shownTurnRightTutorial;
        Step();
        const bool newPiece = landscape->LaidCount() != laid;
        laid = landscape->LaidCount();
        for (auto [way, before, now] : {std::tuple{TerrainDirection::Left, left, tutorials.shownTurnLeftTutorial},
                                        std::tuple{TerrainDirection::Right, right, tutorials.shownTurnRightTutorial}}) {
            // Goes on only for a tutorial whose flag turned on during this step. Entries are added
            // to seen below this line alone, so its size counts the ways opened and ends the loop
            // at two.
            if (before || !now) continue;
            seen[way] = true;
            EXPECT_TRUE(newPiece) << "opens on the frame the piece is laid";
            EXPECT_EQ(landscape->lastTerrainDirection, way);
            const float ahead = engine::Vec::Distance(mover->transform()->position(), landscape->lastTerrainEnterPosition);
            // Measured from the plane to the entry of the bend just laid, the distance left for
            // the player to change sides.
            EXPECT_GT(ahead, 250) << "a whole straight is left to move across";
        }
    }
    EXPECT_EQ(seen.size(), 2u) << "both bends came within four minutes";
}

} // namespace
