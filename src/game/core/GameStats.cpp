/*
 * Clears by assigning a fresh record, so added fields reset too.
 */
#include "game/core/GameStats.h"

namespace game {

void GameStats::Reset() {
    const int keptDifficulty = selectedDifficulty;
    *this = GameStats{};
    selectedDifficulty = keptDifficulty;
}

} // namespace game
