#pragma once
// State of the power-mode panel animation on the HUD.
#include <cstdint>

namespace game {

enum class ShieldGUIMode : int32_t { Ready = 0, MovingIn = 1, MovingOut = 2 };

} // namespace game
