/*
 * Flies the fixture's plane with a follow camera attached and checks where the camera stands, how
 * wide it sees and how it shakes. The tests change the speed, the steering or the plane's record
 * in Globals, let the world step through Fly, and then read the camera and the follower's fields.
 * Fixed tilt values work because the input manager is disabled and does not overwrite them.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "game/flight/FlightFixture.h"
#include "game/flight/FollowCamera.h"

namespace flighttest {
namespace {

using game::FollowCamera;
using game::Globals;

class FollowCameraTest : public FlightFixture {
protected:
    void BuildWithCamera() {
        // Has to be set before Build, whose first step is where the mover takes its speed.
        Globals::selectedPlane.initialSpeed = 150;
        Build();
        follow = plane->AddComponent<FollowCamera>();
        // The follower joins after that first step, so it needs a frame of its own before its
        // camera is asked for.
        world->Step(kFrame);
        camera = follow->MainCamera();
        ASSERT_NE(camera, nullptr);
    }
    engine::Vector3 CameraPosition() const { return camera->transform()->position(); }

    FollowCamera* follow = nullptr;
    engine::Camera* camera = nullptr;
};

// From 60 degrees at speed 150 the view gains 0.1 degree per unit of speed, so 300 gives 60 + 15 =
// 75. It is held between 60 and 95.
TEST_F(FollowCameraTest, FieldOfViewWidensWithSpeed) {
    struct Case {
        float speed, fov;
    };
    const Case cases[] = {{100, 60}, {150, 60}, {300, 75}, {500, 95}, {600, 95}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(FollowCamera::FieldOfViewForSpeed(c.speed), c.fov) << c.speed;
}

TEST_F(FollowCameraTest, TheCameraFollowsTheTrackNotTheOffsets) {
    BuildWithCamera();
    Fly(6); // settles behind the plane
    EXPECT_NEAR(follow->currentFollowDistance, 12, 0.2f);
    const engine::Vector3 before = CameraPosition();
    // The plane flies at height 10 and the camera sits 2 above it.
    EXPECT_NEAR(before.y, 12, 0.05f);
    EXPECT_NEAR(before.x, 0, 0.05f);
    EXPECT_NEAR(plane->transform()->position().z - before.z, follow->currentFollowDistance, 0.05f);
    Steer(1, 1);
    Fly(0.5f);
    const engine::Vector3 after = CameraPosition();
    EXPECT_GT(mover->strafeDist, 5);
    EXPECT_GT(mover->elevateDist, 2);
    EXPECT_NEAR(after.x, 0, 0.05f) << "strafing leaves the camera on the track";
    EXPECT_NEAR(after.y, 12, 0.05f) << "climbing does not raise it";
    EXPECT_NEAR(camera->fieldOfView, FollowCamera::FieldOfViewForSpeed(mover->speed), 1e-3f);
}

TEST_F(FollowCameraTest, AfterDeathTheCameraRisesToItsTopInTwoPointSevenSeconds) {
    BuildWithCamera();
    Globals::selectedPlane.isAlive = false;
    // 2.6 and then 2.8 seconds in total bracket the 2.7 at which the rise must end. The top is 70
    // above the track height of 10, hence the camera at 80.
    Fly(2.6f);
    EXPECT_LT(follow->heightDistance, 70);
    Fly(0.2f);
    EXPECT_FLOAT_EQ(follow->heightDistance, 70);
    EXPECT_NEAR(CameraPosition().y, 80, 0.1f);
    EXPECT_NEAR(follow->lookAtDistance, 50 - 2 * 2.8f, 0.05f);
}

// The wreck slides on, perhaps into a hillside; the camera rises where it stood and goes no
// further, and follows again once the plane is back.
TEST_F(FollowCameraTest, OverAWreckTheCameraStaysOnTheTrackWhereItStood) {
    BuildWithCamera();
    Fly(3);
    Globals::selectedPlane.isAlive = false;
    // One frame lets the follower notice the death before its resting place is recorded.
    Fly(kFrame);
    const engine::Vector3 atDeath = CameraPosition();
    const float wreckZ = plane->transform()->position().z;
    Fly(1.5f);
    // Without this slide, a camera that stood still would prove nothing.
    ASSERT_GT(plane->transform()->position().z, wreckZ + 20) << "the wreck slid on";
    EXPECT_NEAR(CameraPosition().x, atDeath.x, 0.2f);
    EXPECT_NEAR(CameraPosition().z, atDeath.z, 0.2f);
    EXPECT_GT(CameraPosition().y, atDeath.y + 20) << "it rises";
    Globals::selectedPlane.isAlive = true;
    Fly(1);
    EXPECT_GT(CameraPosition().z, atDeath.z + 20) << "it follows the plane again";
}

TEST_F(FollowCameraTest, DrunkSwaysTheViewTowardsNinetyDegrees) {
    BuildWithCamera();
    Globals::selectedPlane.shieldMode = game::ShieldMode::Drunk;
    // Both start outside the range a view can reach, so the first frame replaces them.
    float widest = 0, narrowest = 180;
    for (int i = 0; i < 300; ++i) { // five seconds: more than one 4.2 s swing
        Fly(kFrame);
        widest = std::max(widest, camera->fieldOfView);
        narrowest = std::min(narrowest, camera->fieldOfView);
    }
    // The positive half of the swing pulls the view up to 90 degrees.
    EXPECT_NEAR(widest, 90, 0.1f);
    EXPECT_NEAR(narrowest, 60, 0.2f); // the speed-based view through the negative half
    Globals::selectedPlane.shieldMode = game::ShieldMode::NoShield;
    Fly(kFrame);
    EXPECT_FLOAT_EQ(follow->sinTimer, 0);
}

TEST_F(FollowCameraTest, AShakeFadesBackToTheSpeedTremorInHalfASecond) {
    BuildWithCamera();
    follow->ShakeCamera();
    Fly(kFrame);
    // A shake starts at 0.03 and loses 0.06 a second, so it is used up after half a second.
    EXPECT_NEAR(follow->shakeIntensity, 0.03f - 0.06f * kFrame, 1e-5f);
    Fly(0.5f);
    // At speed 150 the tremor is 0.00375 - 0.003 = 0.00075; at about 120 and below the floor of
    // 0.00001 takes over.
    const float base = std::max(mover->speed / 40000 - 0.003f, 0.00001f);
    EXPECT_NEAR(follow->shakeIntensity, base, 1e-4f);
    EXPECT_LT(glm::distance(CameraPosition(), follow->originPosition), 0.001f);
}

} // namespace
} // namespace flighttest
