#pragma once
// Kind of obstacle or enemy the plane can run into.
namespace game {

enum class HandicapType : int {
    None = 0,
    Terrain = 1,
    Rock = 2,
    Helicopter = 3,
    Bridge = 4,
    Kamikaze = 5,
    Missile = 6,
    Turret = 7,
    TurretAmmo = 8,
    Yacht = 9,
    Wall = 10
};

} // namespace game
