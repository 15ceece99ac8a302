#pragma once
// State of the current run; stored as a 32-bit integer.
namespace game {

enum class GameState : int { Playing = 0, Paused = 1, Countdown = 2, Over = 3 };

} // namespace game
