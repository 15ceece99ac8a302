#pragma once
// The gem reward panel's flight after a boss kill: up to the middle, a pause, off to the right.
namespace game {

enum class BossRewardState { MovingMid = 0, InMid = 1, MovingEnd = 2 };

} // namespace game
