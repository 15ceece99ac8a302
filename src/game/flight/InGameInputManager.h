#pragma once
// Turns the player's input into the two steering values (-1..1) and the fire flag of a run: a
// floating touch joystick on one screen half and fire on the other, calibrated tilt, or a game
// controller's (and the keyboard's) "Horizontal" and "Vertical" axes and "Fire1" button.
#include "engine/scene/Component.h"

namespace game {

class InGameInputManager : public engine::Component {
public:
    static constexpr float kDefaultJoystickSize = 0.2f;
    static constexpr float kJoystickInches = 0.6f;
    static constexpr float kReturnDampingManeuverDivisor = 20;
    static constexpr float kReturnDampingBase = 3;
    static constexpr float kControllerAxisScale = 0.75f;
    static constexpr float kTiltGain = 3;
    static constexpr float kKnobDepth = -1;

    float horizontalTilt = 0;
    float verticalTilt = 0;
    bool screenJoystickTouched = false;
    bool screenFireTouched = false;
    engine::Vector3 screenJoystickStartPoint{0, 0, 0};
    engine::Vector3 screenJoystickLimitedPoint{0, 0, 0};
    float joystickSize = kDefaultJoystickSize;
    float verticalAxis = 0;
    float horizontalAxis = 0;
    float returnDamping = 7;
    float screenWidth = 0;
    float screenHeight = 0;
    float xDiff = 0;
    float yDiff = 0;

    void Awake() override;
    void Update() override;

    bool IsPositionInJoystickSide(const engine::Vector2& pos) const;
    // Controller steering takes over while one is connected, or while its axes (the keyboard's
    // arrows on a desktop) are pressed.
    bool IsControllerSteering() const;

private:
    void ReadTouches(float dt);
    void ReadHorizontal(bool controller, float coeff);
    void ReadVertical(bool controller, float coeff);
};

} // namespace game
