#pragma once
// Side of the plane a hit lands on.
namespace game {

enum class DamageSide : int { Left = 0, Right = 1 };

} // namespace game
