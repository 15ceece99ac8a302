#pragma once
// The player's control choices: steering modes, joystick side, tilt calibration and sensitivity.
#include "game/core/ControllerMode.h"
#include "game/core/ScreenHalf.h"

namespace game {

struct ControlSettings {
    // Level calibration used when nothing was stored yet (the device held tilted towards the player).
    static constexpr float kDefaultCalibrationOffsetY = -0.7f;

    ControllerMode verticalControllerMode = ControllerMode::Touch;
    ControllerMode horizontalControllerMode = ControllerMode::Touch;
    ScreenHalf joystickLocation = ScreenHalf::ScreenRight;
    bool verticalInvert = false;
    float calibrationOffsetX = 0;
    float calibrationOffsetY = 0;
    float sensitivity = 0.5f;

    // The tilt code divides by this: 0.9 at sensitivity 0, 0.4 at sensitivity 1.
    float GetSensitivityCoeff() const;
};

} // namespace game
