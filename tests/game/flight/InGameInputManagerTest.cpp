/*
 * Feeds made-up fingers, axes and accelerations to a live input manager and checks the tilt and
 * fire values it derives from them. A test sets its control options, builds the scene with live
 * input, and calls Frame, which writes the touches and steps the world once. The input state is
 * static and has no source to refresh it, so whatever a test writes stays until it is overwritten.
 * The screen is fixed at 1920 by 1080, which makes pixel offsets and halves predictable.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "game/flight/FlightFixture.h"

namespace flighttest {
namespace {

using engine::Input;
using engine::TouchPhase;
using game::ControllerMode;
using game::Globals;
using game::ScreenHalf;

constexpr float kWidth = 1920, kHeight = 1080;

class InputTest : public FlightFixture {
protected:
    void SetUp() override {
        // The base resets the input and the run's records first; the screen values must then be in
        // place before a test calls Build.
        FlightFixture::SetUp();
        engine::Application::screenWidth = static_cast<int>(kWidth);
        engine::Application::screenHeight = static_cast<int>(kHeight);
        // With a dpi of 0 the joystick radius is a fifth of the screen height, the 216 pixels used
        // throughout these tests.
        engine::Application::screenDpi = 0;
    }
    void TearDown() override {
        // The world goes first, so its objects are gone before the static screen and input state
        // they read is reset.
        FlightFixture::TearDown();
        engine::Application::Reset();
        Input::Reset();
    }

    // One frame with these fingers down; the input state is what the source would have written.
    void Frame(const std::vector<engine::Touch>& touches) {
        // Only the touches are replaced here. Axes, the fire button and acceleration keep their
        // values from frame to frame, and an empty list means no finger is down.
        engine::InputState& s = Input::MutableState();
        s.touchCount = static_cast<int>(touches.size());
        for (size_t i = 0; i < touches.size(); ++i) s.touches[i] = touches[i];
        world->Step(kFrame);
    }
    static engine::Touch Finger(int id, float x, float y, TouchPhase phase) {
        engine::Touch t;
        t.fingerId = id;
        t.position = {x, y};
        t.phase = phase;
        return t;
    }
    game::InGameInputManager& in() { return *inputManager; }
};

TEST_F(InputTest, JoystickDeflectionIsTheFingerOffsetOverTheRadius) {
    Build(true);
    const float radius = 0.2f * kHeight; // 216 pixels
    struct Case {
        float dx, dy;
        float horizontal, vertical;
    };
    // Each axis is clamped on its own: an offset of (-432, 432) gives (-1, 1), not the 0.707 a
    // clamp on the length would give.
    const Case cases[] = {{radius, 0, 1, 0}, {radius / 2, -radius / 4, 0.5f, -0.25f}, {-2 * radius, 2 * radius, -1, 1}};
    for (const Case& c : cases) {
        // The landing point becomes the centre, so the finger has to land in one frame and move in
        // a later one.
        Frame({Finger(1, 1500, 400, TouchPhase::Began)});
        Frame({Finger(1, 1500 + c.dx, 400 + c.dy, TouchPhase::Moved)});
        SCOPED_TRACE(c.dx);
        EXPECT_TRUE(in().screenJoystickTouched);
        EXPECT_NEAR(in().horizontalTilt, c.horizontal, 1e-4f);
        EXPECT_NEAR(in().verticalTilt, c.vertical, 1e-4f);
        // The knob stops at the rim.
        EXPECT_NEAR(in().screenJoystickLimitedPoint.x, 1500 + c.horizontal * radius, 0.01f);
        EXPECT_NEAR(in().screenJoystickLimitedPoint.y, 400 + c.vertical * radius, 0.01f);
        EXPECT_FLOAT_EQ(in().screenJoystickLimitedPoint.z, -1);
        Frame({Finger(1, 1500 + c.dx, 400 + c.dy, TouchPhase::Ended)});
        // Two seconds without fingers let the released axes glide back before the next case.
        for (int i = 0; i < 120; ++i) Frame({});
    }
}

TEST_F(InputTest, ASecondFingerOnTheJoystickHalfKeepsTheCentre) {
    Build(true);
    Frame({Finger(1, 1400, 300, TouchPhase::Began)});
    // The second finger lands on the same half while the first still holds; the centre must not
    // jump to it.
    Frame({Finger(1, 1400, 300, TouchPhase::Stationary), Finger(2, 1800, 900, TouchPhase::Began)});
    EXPECT_FLOAT_EQ(in().screenJoystickStartPoint.x, 1400);
    EXPECT_FLOAT_EQ(in().screenJoystickStartPoint.y, 300);
    // Lifting the first finger as a new one lands starts a new hold where the new one is.
    Frame({Finger(1, 1400, 300, TouchPhase::Ended), Finger(3, 1600, 500, TouchPhase::Began)});
    EXPECT_FLOAT_EQ(in().screenJoystickStartPoint.x, 1600);
}

TEST_F(InputTest, ReleasedAxesGlideBackEachOnItsOwn) {
    Globals::selectedPlane.maneuverability = 100; // return damping 8 a second
    Build(true);
    Frame({Finger(1, 1500, 400, TouchPhase::Began)});
    Frame({Finger(1, 1500 + 216, 400 + 108, TouchPhase::Moved)});
    ASSERT_NEAR(in().horizontalTilt, 1, 1e-4f);
    Frame({Finger(1, 1500 + 216, 400 + 108, TouchPhase::Ended)});
    EXPECT_FALSE(in().screenJoystickTouched);
    // One frame keeps 1 - 8 / 60 = 0.867 of a deflection, and the frame in which the finger lifts
    // already counts. The vertical axis starts from 108 / 216 = 0.5 and shrinks by the same
    // factor.
    const float k = 1 - 8 * kFrame;
    EXPECT_NEAR(in().horizontalTilt, k, 1e-4f);
    EXPECT_NEAR(in().verticalTilt, 0.5f * k, 1e-4f);
    Frame({});
    EXPECT_NEAR(in().horizontalTilt, k * k, 1e-4f);
    for (int i = 0; i < 60; ++i) Frame({});
    EXPECT_LT(in().horizontalTilt, 0.001f);
    // The glide is proportional, so it closes in on zero without crossing it.
    EXPECT_GT(in().horizontalTilt, 0);
}

TEST_F(InputTest, TheScreenSplitsIntoJoystickAndFireHalves) {
    struct Case {
        ScreenHalf joystick;
        float x;
        bool joystickSide;
    };
    // The middle column, x = 960, belongs to the right half and 959 to the left.
    const Case cases[] = {{ScreenHalf::ScreenRight, kWidth / 2, true},
                          {ScreenHalf::ScreenRight, kWidth / 2 - 1, false},
                          {ScreenHalf::ScreenLeft, kWidth / 2, false},
                          {ScreenHalf::ScreenLeft, 10, true}};
    Build(true);
    for (const Case& c : cases) {
        Globals::controlSettings.joystickLocation = c.joystick;
        EXPECT_EQ(in().IsPositionInJoystickSide({c.x, 100}), c.joystickSide) << c.x;
    }
    // The loop ends with the joystick on the left, where a finger at x = 200 would steer instead
    // of fire.
    Globals::controlSettings.joystickLocation = ScreenHalf::ScreenRight;
    Frame({Finger(4, 200, 500, TouchPhase::Began)});
    EXPECT_TRUE(in().screenFireTouched);
    EXPECT_FALSE(in().screenJoystickTouched);
    // Holding still keeps firing; it does not take a new landing per frame.
    Frame({Finger(4, 200, 500, TouchPhase::Stationary)});
    EXPECT_TRUE(in().screenFireTouched);
    Frame({Finger(4, 200, 500, TouchPhase::Ended)});
    EXPECT_FALSE(in().screenFireTouched);
}

TEST_F(InputTest, AFingerOnAButtonNeitherFiresNorSteers) {
    Build(true);
    // A button in the top-left corner of the fire half, and one on the joystick half.
    for (engine::AnchorPreset corner : {engine::AnchorPreset::TopLeft, engine::AnchorPreset::TopRight}) {
        auto* button = world->CreateObject("btnProbe")->AddComponent<engine::Button>();
        button->SetAnchor(corner);
        button->SetSize(200, 200);
    }
    // Touch y counts up from the bottom edge, so kHeight - 40 lies near the top, where the buttons
    // are anchored.
    const engine::Vector2 onButtons[] = {{40, kHeight - 40}, {kWidth - 40, kHeight - 40}};
    for (const engine::Vector2& p : onButtons) {
        Frame({Finger(6, p.x, p.y, TouchPhase::Began)});
        // Movement is tried as well as landing, since a drag that began on a button must not turn
        // into steering or fire.
        Frame({Finger(6, p.x + 30, p.y - 30, TouchPhase::Moved)});
        EXPECT_FALSE(in().screenFireTouched) << p.x;
        EXPECT_FALSE(in().screenJoystickTouched) << p.x;
        Frame({Finger(6, p.x, p.y, TouchPhase::Ended)});
    }
    Frame({Finger(7, 200, 500, TouchPhase::Began)});
    EXPECT_TRUE(in().screenFireTouched) << "a finger beside the buttons still fires";
}

TEST_F(InputTest, TiltReachesFullDeflectionAtTheSensitivityAngle) {
    struct Case {
        float sensitivity;
        float coeff; // full deflection at coeff / 3 g
    };
    // The coefficient is 0.9 - 0.5 * sensitivity, so full deflection needs 0.3 g at sensitivity 0
    // and about 0.133 g at 1.
    const Case cases[] = {{0, 0.9f}, {0.5f, 0.65f}, {1, 0.4f}};
    Globals::controlSettings.horizontalControllerMode = ControllerMode::Tilt;
    Globals::controlSettings.verticalControllerMode = ControllerMode::Tilt;
    Globals::controlSettings.calibrationOffsetX = 0.1f;
    Globals::controlSettings.calibrationOffsetY = -0.7f;
    Build(true);
    for (const Case& c : cases) {
        Globals::controlSettings.sensitivity = c.sensitivity;
        EXPECT_NEAR(Globals::controlSettings.GetSensitivityCoeff(), c.coeff, 1e-6f);
        engine::InputState& s = Input::MutableState();
        s.acceleration = {0.1f, -0.7f, -0.7f}; // held at the calibrated angle
        Frame({});
        EXPECT_NEAR(in().horizontalTilt, 0, 1e-6f);
        EXPECT_NEAR(in().verticalTilt, 0, 1e-6f);
        // A third of the coefficient sideways gives 1, and a sixth of it the other way gives -0.5.
        s.acceleration = {0.1f + c.coeff / 3, -0.7f - c.coeff / 6, -0.7f};
        Frame({});
        EXPECT_NEAR(in().horizontalTilt, 1, 1e-4f) << c.sensitivity;
        EXPECT_NEAR(in().verticalTilt, -0.5f, 1e-4f) << c.sensitivity;
        // Both axes go past the limit: sideways by three times the full angle, and vertically by
        // 0.7 g from the calibrated -0.7.
        s.acceleration = {0.1f - c.coeff, 0, -0.7f};
        Frame({});
        EXPECT_FLOAT_EQ(in().horizontalTilt, -1);
        EXPECT_FLOAT_EQ(in().verticalTilt, 1);
    }
}

TEST_F(InputTest, InvertFlipsClimbInEveryMode) {
    Globals::controlSettings.verticalInvert = true;
    Globals::controlSettings.verticalControllerMode = ControllerMode::Tilt;
    Globals::controlSettings.calibrationOffsetY = -0.7f;
    Build(true);
    Input::MutableState().acceleration = {0, -0.5f, -0.7f}; // tipped towards a climb
    Frame({});
    // The offset is 0.2 g. Even at sensitivity 0 that is 0.2 / 0.3 = 0.67 of full deflection, so
    // the bound holds over the 0 to 1 sensitivity range.
    EXPECT_LT(in().verticalTilt, -0.5f);
    // The mode is changed on the running scene, so the manager has to pick it up without a
    // rebuild.
    Globals::controlSettings.verticalControllerMode = ControllerMode::Touch;
    Frame({Finger(1, 1500, 400, TouchPhase::Began)});
    Frame({Finger(1, 1500, 400 + 216, TouchPhase::Moved)});
    // A finger one full radius above the centre would give 1; inversion makes it -1.
    EXPECT_NEAR(in().verticalTilt, -1, 1e-4f);
}

TEST_F(InputTest, ControllerAndKeyboardSteerThroughTheAxes) {
    Build(true);
    engine::InputState& s = Input::MutableState();
    // A keyboard alone: its arrows arrive as the axes, three quarters of a full deflection.
    s.horizontal = -1;
    s.vertical = 0.4f;
    Frame({});
    EXPECT_FLOAT_EQ(in().horizontalTilt, -0.75f);
    EXPECT_FLOAT_EQ(in().verticalTilt, 0.3f);
    s.fire = true;
    Frame({});
    EXPECT_TRUE(in().screenFireTouched);

    // A connected controller wins over a finger on the joystick.
    game::MainManager::isJoystickConnected = true;
    // This axis value must come out as 0.5 * 0.75 = 0.375, while the finger's 200 pixels would
    // give about 0.93, so the result shows which source won.
    s.horizontal = 0.5f;
    s.vertical = 0;
    s.fire = false;
    Frame({Finger(1, 1500, 400, TouchPhase::Began)});
    Frame({Finger(1, 1700, 400, TouchPhase::Moved), Finger(2, 100, 100, TouchPhase::Stationary)});
    EXPECT_FALSE(in().screenJoystickTouched);
    EXPECT_FALSE(in().screenFireTouched) << "fire follows the controller's button only";
    EXPECT_FLOAT_EQ(in().horizontalTilt, 0.375f);
    EXPECT_FLOAT_EQ(in().verticalTilt, 0);
}

TEST_F(InputTest, JoystickSizeIsSixTenthsOfAnInch) {
    // Set before Build so the manager has it from its first frame. At 400 dpi, 0.6 inch is 240
    // pixels, and joystickSize holds that as a fraction of the height, 240 / 1080 = 0.222.
    engine::Application::screenDpi = 400;
    Build(true);
    EXPECT_NEAR(in().joystickSize, 400 * 0.6f / kHeight, 1e-6f);
}

} // namespace
} // namespace flighttest
