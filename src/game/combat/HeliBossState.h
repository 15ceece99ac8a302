#pragma once
// Where the boss helicopter is in its fight.
namespace game {

enum class HeliBossState { Incoming = 0, Firing = 1, Strafing = 2, Dying = 3 };

} // namespace game
