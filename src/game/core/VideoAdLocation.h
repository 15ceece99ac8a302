#pragma once
// Screen a rewarded video was requested from, so its reward goes to the right place.
namespace game {

enum class VideoAdLocation : int { Menu = 0, Resurrection = 1, GameOver = 2 };

} // namespace game
