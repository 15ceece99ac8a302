#pragma once
// Where the boss gunboat is in its fight.
namespace game {

enum class BoatBossState { Incoming = 0, Strafing = 1, Dying = 2 };

} // namespace game
