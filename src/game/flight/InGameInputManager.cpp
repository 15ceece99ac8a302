/*
 * Turns touches, tilt or controller axes into two steering values and a fire flag on each Update.
 * Touches are read first, because that sets the fire flag afresh and leaves the finger's offset as
 * a fraction of screen height; the controller or fire key then has its say over the flag. Each
 * axis picks its own source, so one can use tilt while the other uses touch. Inversion comes last
 * and so holds for every source.
 */
#include "game/flight/InGameInputManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"
#include "game/core/Globals.h"
#include "game/core/MainManager.h"

namespace game {

namespace {
using engine::Input;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
} // namespace

void InGameInputManager::Awake() {
    // The floor of 1 keeps the later divisions by screen height valid when no size is known.
    screenWidth = static_cast<float>(std::max(1, engine::Application::screenWidth));
    screenHeight = static_cast<float>(std::max(1, engine::Application::screenHeight));
    // The size is a fraction of screen height: 400 dpi on a height of 1200 gives 400 * 0.6 / 1200
    // = 0.2. Without a known dpi the default stays.
    if (engine::Application::screenDpi > 0)
        joystickSize = engine::Application::screenDpi * kJoystickInches / screenHeight;
}

bool InGameInputManager::IsPositionInJoystickSide(const engine::Vector2& pos) const {
    ScreenHalf half = pos.x >= screenWidth / 2 ? ScreenHalf::ScreenRight : ScreenHalf::ScreenLeft;
    return half == Globals::controlSettings.joystickLocation;
}

bool InGameInputManager::IsControllerSteering() const {
    // One deflected axis hands both to the controller, so touch or tilt on the other is ignored
    // meanwhile.
    return MainManager::isJoystickConnected || Input::GetAxis("Horizontal") != 0 || Input::GetAxis("Vertical") != 0;
}

void InGameInputManager::Update() {
    const float dt = engine::Time::deltaTime();
    // A maneuverability of 80 gives 80 / 20 + 3 = 7, so nimbler planes recentre faster.
    returnDamping = Globals::selectedPlane.maneuverability / kReturnDampingManeuverDivisor + kReturnDampingBase;
    ReadTouches(dt);
    const bool controller = IsControllerSteering();
    if (MainManager::isJoystickConnected) {
        screenJoystickTouched = false;
        screenFireTouched = Input::GetButton("Fire1");
    } else if (Input::GetButton("Fire1")) {
        screenFireTouched = true; // the desktop's fire key
    }
    // The knob starts from the centre each frame; only an axis steered by touch moves it away.
    screenJoystickLimitedPoint = {screenJoystickStartPoint.x, screenJoystickStartPoint.y, kKnobDepth};
    const float coeff = Globals::controlSettings.GetSensitivityCoeff();
    ReadHorizontal(controller, coeff);
    ReadVertical(controller, coeff);
    if (Globals::controlSettings.verticalInvert) verticalTilt = -verticalTilt;
}

void InGameInputManager::ReadTouches(float dt) {
    bool joystickHeld = false;
    bool fireHeld = false;
    // A finger that stays on the joystick half keeps its centre. One that lifted this very frame
    // does not: a new finger landing then starts a new hold where it lands.
    bool centreTaken = false;
    // This pass runs before any new finger is handled, so the order of touches doesn't matter. The
    // flag still holds last frame's state here, so a finger that wasn't steering then claims no
    // centre.
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch& touch = Input::GetTouch(i);
        if ((touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) &&
            IsPositionInJoystickSide(touch.position))
            centreTaken = screenJoystickTouched;
    }
    engine::World& world = *gameObject()->world();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch& touch = Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
        // A finger on a button (pause, a box) presses the button, not the joystick or the guns.
        if (engine::UISystem::TouchTaken(world, touch.fingerId)) continue;
        if (!IsPositionInJoystickSide(touch.position)) {
            fireHeld = true;
            continue;
        }
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            // A second finger on the joystick half leaves the centre where the first put it.
            if (!centreTaken) {
                centreTaken = true;
                screenJoystickStartPoint = {touch.position.x, touch.position.y, 0};
                // The knob sits under the finger: no deflection until it moves.
                xDiff = yDiff = 0;
                horizontalAxis = verticalAxis = 0;
            }
            screenJoystickTouched = true;
            joystickHeld = true;
            break;
        case engine::TouchPhase::Moved:
            screenJoystickTouched = true;
            joystickHeld = true;
            xDiff = touch.position.x - screenJoystickStartPoint.x;
            yDiff = touch.position.y - screenJoystickStartPoint.y;
            horizontalAxis = xDiff / screenHeight;
            verticalAxis = yDiff / screenHeight;
            break;
        // A finger at rest keeps the axes from its last move, so the plane goes on steering.
        default:
            screenJoystickTouched = true;
            joystickHeld = true;
            break;
        }
    }
    if (!joystickHeld) {
        screenJoystickTouched = false;
        // Letting go eases the stick back rather than snapping it: 0.02 seconds at damping 7
        // removes 14% of the deflection.
        const float k = Clamp01(dt * returnDamping);
        horizontalAxis += (0 - horizontalAxis) * k;
        verticalAxis += (0 - verticalAxis) * k;
    }
    screenFireTouched = fireHeld;
}

void InGameInputManager::ReadHorizontal(bool controller, float coeff) {
    if (controller) {
        // A full axis gives 0.75, so a controller within -1 to 1 never reaches full tilt.
        horizontalTilt = Clamp(Input::GetAxis("Horizontal") * kControllerAxisScale, -1.0f, 1.0f);
    } else if (Globals::controlSettings.horizontalControllerMode == ControllerMode::Touch) {
        float a = Clamp(horizontalAxis, -joystickSize, joystickSize);
        // With a size of 0.2, a drag of 0.1 screen heights gives 0.5, and 0.2 or more gives 1.
        horizontalTilt = joystickSize > 0 ? a / joystickSize : 0;
        screenJoystickLimitedPoint.x = screenJoystickStartPoint.x + a * screenHeight;
    } else {
        float b = (Input::acceleration().x - Globals::controlSettings.calibrationOffsetX) * kTiltGain;
        // A reading 0.1 off calibration becomes 0.3; with a coefficient of 0.5 that is a tilt of
        // 0.6. A smaller coefficient reaches full tilt sooner.
        horizontalTilt = coeff > 0 ? Clamp(b, -coeff, coeff) / coeff : 0;
    }
}

void InGameInputManager::ReadVertical(bool controller, float coeff) {
    if (controller) {
        verticalTilt = Clamp(Input::GetAxis("Vertical") * kControllerAxisScale, -1.0f, 1.0f);
    } else if (Globals::controlSettings.verticalControllerMode == ControllerMode::Touch) {
        // Each axis is limited by itself, so the knob moves within a square and both can be full
        // at once.
        float a = Clamp(verticalAxis, -joystickSize, joystickSize);
        verticalTilt = joystickSize > 0 ? a / joystickSize : 0;
        screenJoystickLimitedPoint.y = screenJoystickStartPoint.y + a * screenHeight;
    } else {
        float b = (Input::acceleration().y - Globals::controlSettings.calibrationOffsetY) * kTiltGain;
        verticalTilt = coeff > 0 ? Clamp(b, -coeff, coeff) / coeff : 0;
    }
}

} // namespace game
