#include "game/hud/InGameMenuManager.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioManager.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/localization/LanguageHelper.h"
#include "game/save/SaveManager.h"

namespace game {

namespace {
engine::Label* FindLabel(engine::World& world, const char* name) {
    engine::GameObject* o = world.FindIncludingInactive(name);
    return o ? o->GetComponent<engine::Label>() : nullptr;
}
} // namespace

void InGameMenuManager::Awake() {
    engine::World& world = *gameObject()->world();
    panelPopupMenuObj = world.FindIncludingInactive("panelPopupMenu");
    lblPopupMenuScoreValue = FindLabel(world, "lblPopupMenuScoreValue");
    lblPopupMenuDistanceValue = FindLabel(world, "lblPopupMenuDistanceValue");
    lblPopupMenuCoinsValue = FindLabel(world, "lblPopupMenuCoinsValue");
    lblPopupMenuHighScore = world.FindIncludingInactive("lblPopupMenuHighScore");
    if (panelPopupMenuObj) panelPopupMenuObj->SetActive(false);
}

void InGameMenuManager::OnGameOver() {
    isGameOverShown = true;
    if (AudioManager* audio = AudioManager::Find()) {
        audio->InGameMusicStop();
        audio->AirplaneStop();
    }
    PlayerStats& stats = Globals::playerStats;
    stats.lifetimePlayCount += 1;
    stats.lifetimePlayTime += static_cast<int>(Globals::gameStats.elapsedTime);
    int score = static_cast<int>(Globals::gameStats.score);
    bool newBest = score > stats.localMaxScore;
    if (newBest) stats.localMaxScore = score;
    ShowFigures(newBest);
    SaveRunProfile();
    // A run's winnings reach permanent storage at once: the app may be closed from here.
    SaveManager::SaveAllGameData();
}

void InGameMenuManager::ShowFigures(bool newBest) {
    const GameStats& run = Globals::gameStats;
    if (lblPopupMenuScoreValue)
        lblPopupMenuScoreValue->text = LanguageHelper::FormatNumber(static_cast<long long>(run.score));
    if (lblPopupMenuDistanceValue) lblPopupMenuDistanceValue->text = LanguageHelper::GetDistanceText(run.flyDistance);
    if (lblPopupMenuCoinsValue) lblPopupMenuCoinsValue->text = LanguageHelper::FormatNumber(run.pickedCoin);
    if (lblPopupMenuHighScore) lblPopupMenuHighScore->SetActive(newBest);
    if (panelPopupMenuObj) panelPopupMenuObj->SetActive(true);
}

// The plane keeps the armour it ended with; its values and the player's stats are saved.
void InGameMenuManager::SaveRunProfile() {
    if (engine::GameObject* main = gameObject()->world()->Find("Main Manager"))
        if (auto* planes = main->GetComponent<AirplaneManager>())
            if (AirplanePrefs* prefs = planes->GetPrefs(Globals::selectedPlane.index)) {
                prefs->currentArmor = static_cast<int>(Globals::selectedPlane.currentArmor);
                SaveManager::SavePlaneStats(*prefs, Globals::selectedPlane.index);
            }
    SaveManager::SavePlayerStats();
}

void InGameMenuManager::OnPopupMenuRestartClicked() {
    SaveRunProfile();
    SaveManager::SaveAllGameData();
    Utility::LoadScene("gameScene", false);
}

void InGameMenuManager::OnPopupMenuHomeClicked() {
    SaveRunProfile();
    SaveManager::SaveSettings();
    SaveManager::SaveAllGameData();
    Globals::ResetGame();
    Globals::gameState = GameState::Over;
    Utility::ResumeGame();
    Utility::LoadScene("menuScene", false);
}

} // namespace game
