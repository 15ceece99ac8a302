#pragma once
// The score mark the HUD shows; stored as a 32-bit integer.
namespace game {

enum class ScoreGUIMode : int { Half = 0, Double = 1, None = 2 };

} // namespace game
