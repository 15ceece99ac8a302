#pragma once
// The active shield, power-up or power-down of the plane.
namespace game {

enum class ShieldMode : int {
    NoShield = 0,
    Invulnerable = 1,
    AutoPilot = 2,
    Magnet = 3,
    DoubleScore = 4,
    HalfScore = 5,
    Drunk = 6,
    Skull = 7,
    Repel = 8
};

} // namespace game
