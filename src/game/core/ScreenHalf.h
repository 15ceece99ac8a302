#pragma once
// A half of the screen; the touch joystick sits on one, the other fires.
namespace game {

enum class ScreenHalf : int { ScreenLeft = 0, ScreenRight = 1 };

} // namespace game
