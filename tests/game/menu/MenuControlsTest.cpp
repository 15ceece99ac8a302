/*
 * Drives the control settings and calibration panels through a running menu session and checks
 * what the handlers write, which buttons and texts they show, and what reaches the profile. Both
 * tests have the same shape: one session on a temporary folder changes settings and closes the
 * panel, the settings in memory go back to their defaults, and a second session on the same folder
 * has to bring the values back. The settings are a global, so they outlive a session, and both
 * tests end by restoring the defaults. Settle stands between clicks because the menu ignores
 * presses for a short time after a transition.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuControlsManager.h"
#include "game/menu/MenuGlobals.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"

using game::ControllerMode;
using game::MenuControlsManager;
using game::ScreenHalf;
using testsupport::MenuSession;

namespace {

// The callers dereference the result at once, so ask for it after Ready() has passed.
MenuControlsManager* Controls(MenuSession& s) {
    return s.session.World().FindObjectOfType<MenuControlsManager>();
}


// Puts the sensor in or takes it out for one test, with a reading.
struct SensorScope {
    // The member initialiser runs before the body, so was holds the old flag before the new one is
    // written.
    SensorScope(bool present, engine::Vector3 reading) : was(engine::Application::hasAccelerometer) {
        engine::Application::hasAccelerometer = present;
        engine::Input::MutableState().acceleration = reading;
    }
    // The flag returns to its earlier value, but the reading goes to a fixed tilt. An outer scope
    // would therefore not get its own reading back.
    ~SensorScope() {
        engine::Application::hasAccelerometer = was;
        engine::Input::MutableState().acceleration = {0, -0.7f, -0.7f};
    }
    bool was;
};

} // namespace

// Each press shows the other button of its pair and changes only its own setting; the panel's
// Close saves, and a new session reads every choice back.
TEST(MenuControls, EachButtonFlipsItsSettingAndTheChoicesSurviveARestart) {
    testsupport::TempFolder profile("menu-controls");
    {
        MenuSession s(profile.Path());
        ASSERT_TRUE(s.Ready());
        MenuControlsManager& c = *Controls(s);
        s.menu()->OnMainSettingsClicked();
        s.Settle();
        s.menu()->OnSettingsControlsClicked();
        s.Settle();
        ASSERT_TRUE(game::MenuGlobals::isPanelControlsActive);
        game::ControlSettings& cs = game::Globals::controlSettings;
        // Gives the cases a known start. The assignment goes past the click handlers, so the four
        // Update calls are needed to bring the buttons in line with the defaults.
        cs = game::ControlSettings{};
        c.UpdateHorizontalButtons();
        c.UpdateVerticalButtons();
        c.UpdateVerticalInvertButtons();
        c.UpdateJoystickButtons();

        // The button on show names the current setting: pressing the Touch button switches to
        // tilt, hides Touch and shows Tilt. The cases run in order on one session, so the second
        // undoes the first.
        struct Case {
            void (MenuControlsManager::*press)();
            const char* nowShown;
            const char* nowHidden;
        } cases[] = {
            {&MenuControlsManager::OnControlsHorizontalTouchClicked, "btnControlsHorizontalTilt",
             "btnControlsHorizontalTouch"},
            {&MenuControlsManager::OnControlsHorizontalTiltClicked, "btnControlsHorizontalTouch",
             "btnControlsHorizontalTilt"},
            {&MenuControlsManager::OnControlsVerticalTouchClicked, "btnControlsVerticalTilt",
             "btnControlsVerticalTouch"},
            {&MenuControlsManager::OnControlsVerticalInvertUncheckedClicked, "btnControlsVerticalInvertChecked",
             "btnControlsVerticalInvertUnchecked"},
            {&MenuControlsManager::OnControlsJoystickRightClicked, "btnControlsJoystickLeft",
             "btnControlsJoystickRight"},
        };
        for (const Case& k : cases) {
            (c.*k.press)();
            EXPECT_TRUE(s.Shown(k.nowShown)) << k.nowShown;
            EXPECT_FALSE(s.Shown(k.nowHidden)) << k.nowHidden;
        }
        // Checked after the whole run, so a press that also changed another setting shows up here.
        // Horizontal was pressed twice and is back at Touch; the other three were pressed once and
        // differ from their start.
        EXPECT_EQ(cs.horizontalControllerMode, ControllerMode::Touch);
        EXPECT_EQ(cs.verticalControllerMode, ControllerMode::Tilt);
        EXPECT_TRUE(cs.verticalInvert);
        EXPECT_EQ(cs.joystickLocation, ScreenHalf::ScreenLeft);

        auto* slider = s.session.World().Find("sldControlsSensitivity")->GetComponent<engine::Slider>();
        // The handler takes no argument, so the slider must hold the new value before the call.
        slider->value = 0.8f;
        c.OnControlsSensitivitySliderChange();
        EXPECT_FLOAT_EQ(cs.sensitivity, 0.8f);
        s.menu()->OnControlsCloseClicked();
        s.Frames(1);
        EXPECT_FALSE(game::MenuGlobals::isPanelControlsActive);
    }
    // Wipes the choices from memory. Without this the checks below would pass on leftovers of the
    // first session even if nothing had been saved.
    game::Globals::controlSettings = game::ControlSettings{};
    MenuSession again(profile.Path());
    ASSERT_TRUE(again.Ready());
    const game::ControlSettings& cs = game::Globals::controlSettings;
    EXPECT_EQ(cs.horizontalControllerMode, ControllerMode::Touch);
    EXPECT_EQ(cs.verticalControllerMode, ControllerMode::Tilt);
    EXPECT_TRUE(cs.verticalInvert);
    EXPECT_EQ(cs.joystickLocation, ScreenHalf::ScreenLeft);
    EXPECT_FLOAT_EQ(cs.sensitivity, 0.8f);
    // No button is pressed in this session, so the pairs must have been set from the loaded
    // values.
    EXPECT_TRUE(again.Shown("btnControlsJoystickLeft"));
    EXPECT_TRUE(again.Shown("btnControlsVerticalTilt"));
    game::Globals::controlSettings = game::ControlSettings{};
}

// The level attitude from the sensor: y held to ±0.7, a broken reading stored as level, reset to
// zero (not the first start's -0.7); without a sensor or controller nothing is taken. Closing the
// calibration panel saves the offsets.
TEST(MenuControls, CalibrationStoresTheAttitudeWithinLimitsAndCloseSaves) {
    testsupport::TempFolder profile("menu-calibration");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        MenuSession s(profile.Path());
        ASSERT_TRUE(s.Ready());
        MenuControlsManager& c = *Controls(s);
        game::ControlSettings& cs = game::Globals::controlSettings;
        s.menu()->OnMainSettingsClicked();
        s.Settle();
        s.menu()->OnSettingsControlsClicked();
        s.Settle();
        c.OnControlsCalibrateClicked();
        s.Settle();
        ASSERT_TRUE(game::MenuGlobals::isPanelCalibrationsActive);
        // startX and startY are the offsets before the press, x and y those expected after it. A
        // reading of y = -0.95 is stored as -0.7, and 0.9 as 0.7. The NaN case starts at 0.5 so
        // that a stored zero differs from offsets left alone; the case without a sensor starts at
        // 0.25 and -0.25 and must keep them.
        struct Case {
            bool sensor;
            engine::Vector3 reading;
            float startX, startY, x, y;
            const char* text;
        } cases[] = {
            {true, {0.2f, -0.4f, -0.8f}, 0, 0, 0.2f, -0.4f, "CalibrationSuccess"},
            {true, {-0.1f, -0.95f, -0.2f}, 0, 0, -0.1f, -0.7f, "CalibrationSuccess"}, // nearly upright
            {true, {0.0f, 0.9f, 0.2f}, 0, 0, 0.0f, 0.7f, "CalibrationSuccess"},
            {true, {nan, nan, nan}, 0.5f, 0.5f, 0.0f, 0.0f, "CalibrationSuccess"},
            {false, {0.3f, 0.3f, 0}, 0.25f, -0.25f, 0.25f, -0.25f, "CalibrationNoSensor"},
        };
        auto* label = s.session.World().Find("lblCalibrationDescription")->GetComponent<engine::Label>();
        for (const Case& k : cases) {
            // Lives for one pass of the loop, so the sensor state is put back before the next case
            // sets its own.
            SensorScope sensor(k.sensor, k.reading);
            cs.calibrationOffsetX = k.startX;
            cs.calibrationOffsetY = k.startY;
            c.ActivateCalibrationMenu(0);
            c.OnCalibrationCalibrateClicked();
            EXPECT_FLOAT_EQ(cs.calibrationOffsetX, k.x) << k.reading.y;
            EXPECT_FLOAT_EQ(cs.calibrationOffsetY, k.y) << k.reading.y;
            EXPECT_EQ(label->text, game::LanguageHelper::GetText(k.text)) << k.reading.y;
        }
        // The success text gives way to the description after 1.2 s.
        {
            // At 60 frames a second, 90 frames are 1.5 s, enough to pass the 1.2 s.
            SensorScope sensor(true, {0.1f, -0.5f, -0.8f});
            c.OnCalibrationCalibrateClicked();
            s.Frames(90);
            EXPECT_EQ(label->text, game::LanguageHelper::GetText("CalibrationDescription"));
        }
        // The calibration just above left offsets of 0.1 and -0.5, so the zeros show that the
        // reset wrote both.
        c.OnCalibrationResetClicked();
        EXPECT_EQ(cs.calibrationOffsetX, 0.0f);
        EXPECT_EQ(cs.calibrationOffsetY, 0.0f);
        EXPECT_EQ(label->text, game::LanguageHelper::GetText("CalibrationReset"));
        // Written straight to the settings, so closing must save what they hold at that moment and
        // not the last calibrated reading. Both values lie within the limits and differ from the
        // zeros of the reset.
        cs.calibrationOffsetX = 0.3f;
        cs.calibrationOffsetY = -0.6f;
        s.Settle();
        c.OnCalibrationCloseClicked();
        s.Frames(1);
        EXPECT_FALSE(game::MenuGlobals::isPanelCalibrationsActive);
    }
    game::Globals::controlSettings = game::ControlSettings{};
    MenuSession again(profile.Path());
    ASSERT_TRUE(again.Ready());
    EXPECT_FLOAT_EQ(game::Globals::controlSettings.calibrationOffsetX, 0.3f);
    EXPECT_FLOAT_EQ(game::Globals::controlSettings.calibrationOffsetY, -0.6f);
    game::Globals::controlSettings = game::ControlSettings{};
}
