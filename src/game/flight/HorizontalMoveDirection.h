#pragma once
// The corner turn a plane is making; `None` while it flies straight. Stored as a 32-bit integer.
namespace game {

enum class HorizontalMoveDirection : int { Left = 0, Right = 1, None = 2 };

} // namespace game
