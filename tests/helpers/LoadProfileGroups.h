#pragma once
// Loads every stored group but the missions, in the order a launch reads them, so a test can
// check the loaded values (the missions need their catalogue, which each test brings).
#include "game/core/AirplaneManager.h"
#include "game/save/SaveManager.h"

namespace testsupport {

inline void LoadProfileGroupsButMissions(game::AirplaneManager& planes) {
    game::SaveManager::LoadLanguage();
    game::SaveManager::LoadLastHintIndex();
    game::SaveManager::LoadPlayerTerms();
    game::SaveManager::LoadSettings();
    game::SaveManager::LoadPlayerStats();
    game::SaveManager::LoadPlayerActions();
    game::SaveManager::LoadSelectedPlaneIndex();
    game::SaveManager::LoadTutorialManager();
    game::SaveManager::LoadPlaneStats(planes);
}

} // namespace testsupport
