/*
 * Keeps the mission list and the slots pointing into it, and writes both to the profile with the
 * daily mission. Awake must build the list before Start loads progress into it. After that,
 * FixedUpdate saves only when the daily clock reports a change; Complete changes memory alone, so
 * its caller has to see to saving.
 */
#include "game/missions/MissionManager.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/missions/MissionCatalogue.h"
#include "game/save/SaveManager.h"

namespace game {

void MissionManager::Awake() {
    BuildCatalogue();
}

void MissionManager::BuildCatalogue() {
    missionList = MissionCatalogue::Build();
    activeMissionList.clear();
}

void MissionManager::Start() {
    // Defaults that must be set before loading, because BuildCatalogue leaves the slots empty.
    activeMissionList = {1, 2, 3};
    SaveManager::LoadActiveMissions(missionList, activeMissionList, dailyMission);
    // Written straight back, so every mission key is in the store before play: a save in a run
    // (a boss beaten) then replaces values instead of adding entries.
    Save();
}

void MissionManager::FixedUpdate() {
    if (dailyMission.AdvanceClock(engine::Clock::NowLocalSeconds())) Save();
}

Mission* MissionManager::ActiveMission(int slot) {
    if (slot < 0 || slot >= static_cast<int>(activeMissionList.size())) return nullptr;
    int index = activeMissionList[static_cast<size_t>(slot)];
    if (index < 0 || index >= static_cast<int>(missionList.size())) return nullptr;
    return &missionList[static_cast<size_t>(index)];
}

// Slots 7, 5 and 6 give 8, whichever was completed; once 215 is active, 216 is past the end and
// gives 0.
int MissionManager::GetNextAvailableMissionIndex() const {
    int highest = 0;
    for (int index : activeMissionList)
        highest = std::max(highest, index);
    int next = highest + 1;
    if (next >= static_cast<int>(missionList.size()) || missionList[static_cast<size_t>(next)].isCompleted)
        return 0;
    return next;
}

// The early return keeps completedCount from counting a mission twice.
bool MissionManager::Complete(Mission& mission) {
    if (mission.isCompleted) return false;
    mission.currentCount = mission.targetCount;
    mission.isCompleted = true;
    ++completedCount;
    return true;
}

void MissionManager::HandleDailyMissionCompleted() {
    dailyMission.isActive = false;
}

void MissionManager::Save() const {
    SaveManager::SaveActiveMissions(missionList, activeMissionList, dailyMission);
}

MissionManager* MissionManager::Find(const engine::World& world) {
    engine::GameObject* main = world.Find("Main Manager");
    return main ? main->GetComponent<MissionManager>() : nullptr;
}

} // namespace game
