/*
 * Flies a plane with scripted steering and checks how the mover turns tilt, speed, fuel and
 * terrain into movement. The tests set the global plane and game stats, call Build, then alternate
 * Steer and Fly and read the mover's fields; what belongs to the mover itself, such as its offset,
 * is written after Build. The corner tests write a corner into the landscape by hand and step the
 * world until the turn is decided and flown. Expected numbers are worked from rates per second,
 * with tolerances for what a frame can add.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/flight/FlightFixture.h"

namespace flighttest {
namespace {

using game::Globals;
using game::HorizontalMoveDirection;
using game::ShieldMode;
using game::TerrainDirection;

class PlaneMoverTest : public FlightFixture {};

TEST_F(PlaneMoverTest, StrafeSpeedAndBankTargetFollowManeuverability) {
    struct Case {
        float maneuver, tilt;
        float unitsPerSecond; // tilt x (maneuver / 20 + 12.5)
    };
    const Case cases[] = {{100, 1, 17.5f}, {100, -1, -17.5f}, {100, 0.5f, 8.75f}, {140, 1, 19.5f}, {60, -0.5f, -7.75f}};
    for (const Case& c : cases) {
        // The maneuverability is set before Build, and each case starts from a fresh build, so
        // strafeDist counts from 0. For 140 at full tilt: 140 / 20 + 12.5 = 19.5 units a second,
        // so 4.875 units in the quarter second flown.
        Globals::selectedPlane.maneuverability = c.maneuver;
        Build();
        Steer(c.tilt, 0);
        Fly(0.25f);
        SCOPED_TRACE(c.maneuver);
        EXPECT_NEAR(mover->strafeDist, c.unitsPerSecond * 0.25f, 0.02f);
        // The bank target has the opposite sign to the strafe and follows its speed, not the
        // distance covered: 17.5 units a second to the right gives -31.5 degrees.
        EXPECT_NEAR(mover->targetRotation, -1.8f * c.unitsPerSecond, 1e-3f);
    }
}

TEST_F(PlaneMoverTest, StrafeStopsAtTheLimitAndTheOtherWayMovesAtOnce) {
    Build();
    Steer(1, 0);
    Fly(2);
    // The furthest the plane may overshoot: the last step can start just short of the limit and
    // still be taken whole.
    const float oneStep = 17.5f * kFrame;
    EXPECT_GE(mover->strafeDist, mover->maxStrafeDistance);
    EXPECT_LE(mover->strafeDist, mover->maxStrafeDistance + oneStep + 1e-4f);
    EXPECT_FLOAT_EQ(mover->targetRotation, 0); // pressing on into the limit no longer banks
    const float atLimit = mover->strafeDist;
    Steer(-1, 0);
    Fly(kFrame);
    // The plane stands at or past the limit here, so a limit that ignored the direction of the
    // tilt would hold it there for good. The full step back shows that only the outward way is
    // blocked.
    EXPECT_NEAR(mover->strafeDist, atLimit - oneStep, 1e-4f);
}

TEST_F(PlaneMoverTest, ClimbAndDiveEaseToTheirLimitsNoseFirst) {
    Build();
    Steer(0, 1);
    Fly(0.2f);
    EXPECT_LT(mover->pitchRot, -1) << "the nose points up while climbing";
    Fly(5);
    // The offset eases to 5.5 either way. It is added to the flying height of 10, which gives the
    // 15.5 checked on the transform below.
    EXPECT_NEAR(mover->elevateDist, 5.5f, 0.01f);
    EXPECT_NEAR(mover->pitchRot, 0, 0.05f) << "levelled out on arrival";
    EXPECT_NEAR(plane->transform()->position().y, 15.5f, 0.01f);
    Steer(0, -1);
    Fly(0.2f);
    // Pitch is positive when the nose points down, the mirror of the climb above.
    EXPECT_GT(mover->pitchRot, 1);
    Fly(5);
    EXPECT_NEAR(mover->elevateDist, -5.5f, 0.01f);
}

TEST_F(PlaneMoverTest, BankEasesTowardsTheStrafeTarget) {
    Build();
    // At 17.5 units a second the 0.6 s flown below covers about 10.5 units, so the plane ends near
    // 1.8. Starting from the middle it could reach the limit, where the bank target drops to 0 and
    // the last checks would fail.
    mover->strafeDist = -9; // room for a full second of strafing
    Steer(1, 0);
    Fly(kFrame);
    // One frame of easing at damping 9: a ninth and a bit of the way.
    EXPECT_NEAR(mover->rollRot, -31.5f * 9 * kFrame, 0.01f);
    Fly(0.6f); // still short of the limit: the bank settles at its target
    EXPECT_NEAR(mover->rollRot, -31.5f, 0.5f);
    const engine::Vector3 right = plane->transform()->right();
    // With a bank of 31.5 degrees the right vector's y is about -sin(31.5°) = -0.52, so -0.4
    // leaves room for easing that is not quite done.
    EXPECT_LT(right.y, -0.4f) << "a right strafe dips the right wing";
}

TEST_F(PlaneMoverTest, FuelBurnPerSecondByDifficultyAndShield) {
    struct Case {
        int difficulty;
        ShieldMode shield;
        float perHundredUnits; // fuel per 100 units flown
    };
    // Without a shield the burn starts at 0.8 and grows by 0.25 with each difficulty. The
    // autopilot halves it, 1.05 to 0.525 on difficulty 1, and an invulnerable plane burns nothing.
    const Case cases[] = {{0, ShieldMode::NoShield, 0.8f},   {1, ShieldMode::NoShield, 1.05f},
                          {2, ShieldMode::NoShield, 1.3f},   {3, ShieldMode::NoShield, 1.55f},
                          {1, ShieldMode::AutoPilot, 0.525f}, {2, ShieldMode::Invulnerable, 0}};
    for (const Case& c : cases) {
        Globals::gameStats.selectedDifficulty = c.difficulty;
        Globals::selectedPlane.initialSpeed = 100;
        Build();
        Globals::selectedPlane.shieldMode = c.shield;
        const float before = Globals::selectedPlane.currentFuel;
        const float milesBefore = Globals::gameStats.flyDistance;
        Fly(1);
        // The distance is kept in miles of 1000 units. Measuring the burn against the distance
        // really flown keeps the check valid on autopilot, where the plane speeds up during the
        // second.
        const float units = (Globals::gameStats.flyDistance - milesBefore) * 1000;
        SCOPED_TRACE(c.difficulty);
        EXPECT_NEAR(before - Globals::selectedPlane.currentFuel, c.perHundredUnits * units / 100, 1e-3f);
        if (c.shield == ShieldMode::NoShield) {
            EXPECT_NEAR(units, 100, 0.5f); // at 100 units/s, one second
        }
    }
}

TEST_F(PlaneMoverTest, AnEmptyTankEndsTheFlight) {
    Globals::selectedPlane.maxFuel = 1;
    // Reset follows the new capacity so that the tank starts from it. The test needs no more than
    // 1.2 units in the tank, or the second flown would not empty it.
    Globals::selectedPlane.Reset();
    Globals::selectedPlane.initialSpeed = 150;
    Build();
    Fly(1); // 1.2 fuel a second on easy
    EXPECT_FALSE(Globals::selectedPlane.isAlive);
    // A full second would burn 1.2 from a tank of 1. The level must stop at exactly 0 and not run
    // on to -0.2.
    EXPECT_FLOAT_EQ(Globals::selectedPlane.currentFuel, 0);
}

TEST_F(PlaneMoverTest, DistanceCountsMilesAndAltitudeBands) {
    Globals::selectedPlane.initialSpeed = 150;
    std::vector<std::string> banners;
    Build();
    mover->showInfoEvent = [&](const std::string& text) { banners.push_back(text); };
    // 1000 units at 150 a second take about 6.67 s. Level flight must add nothing to the high
    // band, and one mile is too short for a distance banner.
    Fly(1000.0f / 150.0f); // one mile at cruise speed
    EXPECT_NEAR(Globals::gameStats.flyDistance, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(Globals::gameStats.highAltitudeFlyDistance, 0);
    EXPECT_TRUE(banners.empty());

    Steer(0, 1);
    Fly(1); // rises past 3.5 within the second
    Fly(2);
    const float high = Globals::gameStats.highAltitudeFlyDistance;
    // Three seconds at 150 units a second make 0.45 miles. The start of the climb lies below the
    // band, so the count must stay under that.
    EXPECT_GT(high, 0.25f);
    EXPECT_LT(high, 0.45f);
    Steer(0, -1);
    Fly(3);
    EXPECT_GT(Globals::gameStats.lowAltitudeFlyDistance, 0.1f);
    // Some high distance is still added while the plane sinks out of the band, hence the
    // tolerance; the rest of the dive must not count.
    EXPECT_NEAR(Globals::gameStats.highAltitudeFlyDistance, high, 0.05f);

    while (Globals::gameStats.flyDistance < 5.1f) Fly(1);
    // Each pass of the loop adds about 0.15 miles, so it ends soon after 5.1: past the banner at 5
    // miles and well short of the next at 10.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_FLOAT_EQ(mover->nextDistanceDisplayTarget, 10);
}

TEST_F(PlaneMoverTest, CruiseSpeedCreepsUpAndAutoPilotRacesAhead) {
    Globals::selectedPlane.initialSpeed = 150;
    Build();
    Fly(10);
    // The cruise speed grows by 0.3 units a second each second: 150 + 10 x 0.3 = 153.
    EXPECT_NEAR(mover->trivialSpeed, 153, 0.05f);
    EXPECT_NEAR(mover->speed, mover->trivialSpeed, 1e-3f);
    Globals::selectedPlane.shieldMode = ShieldMode::AutoPilot;
    Fly(1);
    EXPECT_NEAR(mover->speed, 253, 0.5f); // 100 units/s gained each second
    Fly(4);
    // Four more seconds at 100 a second would give 653, so this checks the cap of 500.
    EXPECT_NEAR(mover->speed, 500, 1e-3f);
    Globals::selectedPlane.shieldMode = ShieldMode::NoShield;
    Fly(0.2f);
    // Speed is lost at 500 units a second each second: 0.2 s takes 100 off the 500.
    EXPECT_NEAR(mover->speed, 400, 2) << "slowing down is five times faster";
}

TEST_F(PlaneMoverTest, DrunkInvertsBothAxesAndCountsItsDistance) {
    Build();
    Globals::selectedPlane.shieldMode = ShieldMode::Drunk;
    Steer(1, 1);
    Fly(0.5f);
    // Half a second at 17.5 units a second is 8.75 units, here to the left although the tilt is to
    // the right. The climb turns into a dive in the same way.
    EXPECT_LT(mover->strafeDist, -8);
    EXPECT_LT(mover->elevateDist, -3);
    EXPECT_GT(Globals::gameStats.drunkFlyDistance, 0.05f);
}

TEST_F(PlaneMoverTest, DeadPlaneSlowsAndSinks) {
    Globals::selectedPlane.initialSpeed = 150;
    Build();
    Globals::selectedPlane.isAlive = false;
    Fly(1);
    // A dead plane loses 80 units a second each second, 150 to 70 here, and would stand still
    // after about 1.9 s.
    EXPECT_NEAR(mover->speed, 70, 0.5f);
    EXPECT_NEAR(mover->startElevateDist, 7, 0.05f);
    Fly(5);
    EXPECT_FLOAT_EQ(mover->speed, 0);
    // Sinking 3 units a second from a height of 10, the plane would be far below ground after six
    // seconds. It comes to rest at 0.5 instead.
    EXPECT_FLOAT_EQ(mover->startElevateDist, 0.5f);
}

TEST_F(PlaneMoverTest, ReviveGraceBlinksForFiveSeconds) {
    Build();
    Globals::gameStats.isNewlyReseted = true;
    auto* body = plane->AddComponent<engine::MeshRenderer>();
    mover->Start(); // pick up the renderer added after creation
    int toggles = 0;
    bool last = body->enabled();
    // 290 frames are about 4.83 s at 60 a second, just inside the grace; the 0.2 s flown after the
    // loop carries it past five seconds.
    for (int i = 0; i < 290; ++i) {
        Fly(kFrame);
        toggles += body->enabled() != last;
        last = body->enabled();
    }
    // 40 changes in 290 frames mean the renderer flips about every seventh frame or faster.
    EXPECT_GE(toggles, 40);
    EXPECT_TRUE(Globals::gameStats.isNewlyReseted);
    Fly(0.2f);
    EXPECT_FALSE(Globals::gameStats.isNewlyReseted);
    // The grace may run out while the plane is blinked off, so ending it has to leave the renderer
    // on.
    EXPECT_TRUE(body->enabled());
}

// --- corners ---

struct CornerCase {
    TerrainDirection terrain;
    float strafe;
    HorizontalMoveDirection expected; // None: the corner is missed
};

// Puts the plane on a corner piece at a chosen offset and flies it through. The world is rebuilt
// for each corner, so one test can run many cases in a loop.
class CornerTest : public FlightFixture {
protected:
    // A corner piece whose corner point lies 160 units ahead of the plane's start.
    void EnterCorner(TerrainDirection direction, float strafe) {
        Globals::selectedPlane.initialSpeed = 150;
        Build();
        landscape->currentTerrainDirection = direction;
        landscape->currentTerrainCenter = {0, 0, 160};
        // Written after Build, which starts the mover at offset 0. The offset stays put while no
        // tilt is given, so it is the one the corner is decided on.
        mover->strafeDist = strafe;
    }

    // Flies until the turn has been decided and, if taken, finished.
    HorizontalMoveDirection FlyCorner(float& turnSeconds) {
        HorizontalMoveDirection taken = HorizontalMoveDirection::None;
        turnSeconds = 0;
        // Bounds the flight to ten seconds. A corner that is never decided also comes back as
        // None, so callers expecting a miss check turnPointPassed as well.
        for (int i = 0; i < 600; ++i) {
            world->Step(kFrame);
            if (mover->horizontalMoveDirection != HorizontalMoveDirection::None) {
                taken = mover->horizontalMoveDirection;
                // Counts just the frames that end with a turn under way, so the straight before
                // the corner is left out of the time.
                turnSeconds += kFrame;
            } else if (taken != HorizontalMoveDirection::None || mover->turnPointPassed) {
                break;
            }
        }
        return taken;
    }
};

TEST_F(CornerTest, TheSideOfTheTrackChoosesTheTurn) {
    // The sign of the offset picks the way and its size decides whether there is a turn at all. A
    // threshold between 2.9 and 3.5 fits all six cases, and the kind of bend does not change the
    // way taken.
    const CornerCase cases[] = {
        {TerrainDirection::Left, -3.5f, HorizontalMoveDirection::Left},
        {TerrainDirection::Left, -2.0f, HorizontalMoveDirection::None},
        {TerrainDirection::Left, 4.0f, HorizontalMoveDirection::Right}, // the wrong way, into the land
        {TerrainDirection::Right, 4.0f, HorizontalMoveDirection::Right},
        {TerrainDirection::Right, 2.9f, HorizontalMoveDirection::None},
        {TerrainDirection::Right, -6.0f, HorizontalMoveDirection::Left},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.terrain)) + " at " + std::to_string(c.strafe));
        EnterCorner(c.terrain, c.strafe);
        float seconds = 0;
        EXPECT_EQ(FlyCorner(seconds), c.expected);
        const engine::Vector3 look = mover->lookDirection;
        switch (c.expected) {
        case HorizontalMoveDirection::Left:
            EXPECT_NEAR(look.x, -1, 1e-4f);
            break;
        case HorizontalMoveDirection::Right:
            EXPECT_NEAR(look.x, 1, 1e-4f);
            break;
        default:
            EXPECT_TRUE(mover->turnPointPassed);
            EXPECT_NEAR(look.z, 1, 1e-6f);
            break;
        }
        if (c.expected != HorizontalMoveDirection::None) {
            // A quarter arc of radius 150 at 150 units/s, less the frame the decision came late.
            EXPECT_NEAR(seconds, 150 * engine::Mathf::PI / 2 / 150, 0.05f);
            // The track comes out on the exit's centre line through the corner point.
            EXPECT_NEAR(mover->startPositon.z, 160, 0.3f);
            // The arc of radius 150 starts 10 units in, at 160 - 150, and so ends 150 to the side.
            // A frame covers 2.5 units at this speed, which the tolerance of 3 allows for a late
            // start.
            EXPECT_NEAR(std::fabs(mover->startPositon.x), 150, 3);
            EXPECT_NEAR(mover->strafeDist, c.strafe, 1e-4f) << "the offset is kept through the turn";
        }
    }
}

TEST_F(CornerTest, TurnBanksAtOneAndAHalfTimesMaxRotation) {
    EnterCorner(TerrainDirection::Left, -5);
    // Stops on the frame the turn begins. Forty frames cover about 100 units, ample for a turn
    // that starts some 10 units in.
    for (int i = 0; i < 40 && mover->horizontalMoveDirection == HorizontalMoveDirection::None; ++i) Fly(kFrame);
    ASSERT_EQ(mover->horizontalMoveDirection, HorizontalMoveDirection::Left);
    Fly(0.6f);
    // 1.5 times a largest rotation of 25. A left turn banks positive, just as a left strafe does,
    // and 0.6 s is well inside the 1.57 s the arc takes, so the turn still sets the target.
    EXPECT_FLOAT_EQ(mover->targetRotation, 37.5f);
    EXPECT_NEAR(mover->rollRot, 37.5f, 0.5f);
}

TEST_F(CornerTest, AutoPilotAndReviveGraceTakeTheCornerThemselves) {
    for (bool autopilot : {true, false}) {
        // Offset 0 is a miss for a player flying without help, so the turn can only come from the
        // autopilot or the grace.
        EnterCorner(TerrainDirection::Right, 0);
        if (autopilot) Globals::selectedPlane.shieldMode = ShieldMode::AutoPilot;
        else Globals::gameStats.isNewlyReseted = true;
        float seconds = 0;
        EXPECT_EQ(FlyCorner(seconds), HorizontalMoveDirection::Right);
        EXPECT_FALSE(mover->turnPointPassed);
    }
}

TEST_F(CornerTest, AMissedCornerTakesNoLaterCornerUntilTheTrackIsReset) {
    EnterCorner(TerrainDirection::Left, 0);
    float seconds = 0;
    ASSERT_EQ(FlyCorner(seconds), HorizontalMoveDirection::None);
    // The next corner point lies 100 units further along the track, with the flying height of 10
    // taken off again to put it on the ground. One second covers 150 units, and an offset of -6
    // would normally take the turn.
    landscape->currentTerrainCenter = mover->startPositon + engine::Vector3(0, -10, 100);
    mover->strafeDist = -6;
    Fly(1);
    EXPECT_EQ(mover->horizontalMoveDirection, HorizontalMoveDirection::None);
    EXPECT_NEAR(mover->lookDirection.z, 1, 1e-6f);

    // Clears the miss and the offset, and puts the plane at flying height above the entry, facing
    // the direction given.
    mover->ResetToTerrainEntry({0, 0, 300}, {1, 0, 0});
    EXPECT_FALSE(mover->turnPointPassed);
    EXPECT_FLOAT_EQ(mover->strafeDist, 0);
    EXPECT_NEAR(plane->transform()->position().x, 0, 1e-4f);
    EXPECT_NEAR(plane->transform()->position().y, 10, 1e-4f);
    EXPECT_NEAR(plane->transform()->forward().x, 1, 1e-4f);
}

} // namespace
} // namespace flighttest
