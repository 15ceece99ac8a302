#pragma once
// Which of the three full-screen menus is shown; stored as a 32-bit integer.
namespace game {

enum class MenuState : int { MainMenu = 0, GarageMenu = 1, DifficultyMenu = 2 };

} // namespace game
