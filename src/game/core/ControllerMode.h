#pragma once
// How one steering axis is controlled: by tilting the device or by the touch joystick.
namespace game {

enum class ControllerMode : int { Tilt = 0, Touch = 1 };

} // namespace game
