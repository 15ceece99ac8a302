#include "game/hud/InGameMenuManager.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/Utility.h"

namespace game {

void InGameMenuManager::OnGameOver() {
    isGameOverShown = true;
    PlayerStats& stats = Globals::playerStats;
    stats.lifetimePlayCount += 1;
    stats.lifetimePlayTime += static_cast<int>(Globals::gameStats.elapsedTime);
    int score = static_cast<int>(Globals::gameStats.score);
    if (score > stats.localMaxScore) stats.localMaxScore = score;
}

void InGameMenuManager::OnPopupMenuRestartClicked() { Utility::LoadScene("gameScene", false); }

void InGameMenuManager::OnPopupMenuHomeClicked() {
    Globals::ResetGame();
    Globals::gameState = GameState::Over;
    Utility::ResumeGame();
    Utility::LoadScene("menuScene", false);
}

} // namespace game
