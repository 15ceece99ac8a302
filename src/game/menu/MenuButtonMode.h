#pragma once
// Whether menu and in-game buttons accept clicks or are still animating in.
namespace game {

enum class MenuButtonMode : int { Ready = 0, Animating = 1 };

} // namespace game
