#pragma once
// One catalogue mission: what is counted, its target, and the player's progress on it.
#include "game/missions/MissionType.h"

namespace game {

struct Mission {
    Mission() = default;
    Mission(MissionType mType, int tCount, bool permanent)
        : missionType(mType), isPermanent(permanent), targetCount(tCount) {}

    MissionType missionType = MissionType::NoMission;
    bool isPermanent = false;
    int targetCount = 1;
    int currentCount = 0;
    // Cumulative missions: currentCount when the current run or menu visit began.
    int tmpVal = 0;
    bool isCompleted = false;
};

} // namespace game
