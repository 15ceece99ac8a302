#pragma once
// Which of the game-services platform's own screens is over the game.
namespace engine {

enum class GameServicesScreen { None, Leaderboard, Achievements };

} // namespace engine
