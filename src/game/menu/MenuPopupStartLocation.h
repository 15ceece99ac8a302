#pragma once
// Where a pop-up waits before its first opening; stored as a 32-bit integer.
namespace game {

enum class MenuPopupStartLocation : int { StartInside = 0, StartOutside = 1 };

} // namespace game
