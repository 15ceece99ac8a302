#pragma once
// Holds the mission catalogue, the three active missions (indexes into the catalogue) and the
// daily mission, on "Main Manager" for the whole process.
#include <vector>

#include "engine/scene/Component.h"
#include "game/missions/DailyMission.h"
#include "game/missions/Mission.h"

namespace game {

class MissionManager : public engine::Component {
public:
    std::vector<Mission> missionList;
    std::vector<int> activeMissionList;
    DailyMission dailyMission;

    // The first frame, once the catalogue is built: the active slots and the daily mission
    // come from the profile, so a later save writes back what was loaded.
    void Start() override;

    // The active mission at a slot, or null when the slot or its index is out of range.
    Mission* ActiveMission(int slot);
};

} // namespace game
