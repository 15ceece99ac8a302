#pragma once
// The screen edge a menu item slides out to; stored as a 32-bit integer.
namespace game {

enum class OutScreenOrientation : int { OutLeft = 0, OutRight = 1, OutTop = 2, OutBottom = 3 };

} // namespace game
