#pragma once
// The open garage sub-panel.
namespace game {

enum class GaragePanel : int { None = 0, Plane = 1, Shop = 2, FreeCoins = 3 };

} // namespace game
