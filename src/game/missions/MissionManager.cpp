#include "game/missions/MissionManager.h"

#include "game/save/SaveManager.h"

namespace game {

void MissionManager::Start() { SaveManager::LoadActiveMissions(missionList, activeMissionList, dailyMission); }

Mission* MissionManager::ActiveMission(int slot) {
    if (slot < 0 || slot >= static_cast<int>(activeMissionList.size())) return nullptr;
    int index = activeMissionList[static_cast<size_t>(slot)];
    if (index < 0 || index >= static_cast<int>(missionList.size())) return nullptr;
    return &missionList[static_cast<size_t>(index)];
}

} // namespace game
