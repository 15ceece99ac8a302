#pragma once
// Holds the mission catalogue, the three active missions (indexes into the catalogue) and the
// daily mission, on "Main Manager" for the whole process. Runs the daily clock in every scene.
#include <vector>

#include "engine/scene/Component.h"
#include "game/missions/DailyMission.h"
#include "game/missions/Mission.h"

namespace game {

class MissionManager : public engine::Component {
  public:
    static constexpr int kActiveSlots = 3;

    std::vector<Mission> missionList;
    std::vector<int> activeMissionList;
    DailyMission dailyMission;

    // Figures of this process, for the run summary.
    int completedCount = 0;
    int dailyRewardsPaid = 0;

    void Awake() override;
    // The first frame, once the catalogue is built: the active slots and the daily mission
    // come from the profile, so a later save writes back what was loaded.
    void Start() override;
    void FixedUpdate() override;

    // The active mission at a slot, or null when the slot or its index is out of range.
    Mission* ActiveMission(int slot);
    // The catalogue index for a slot whose mission was completed: the one after the highest
    // active index, or 0 (the placeholder) when that is past the end or already completed.
    int GetNextAvailableMissionIndex() const;
    // The catalogue and the three slots 1, 2, 3 with no progress, as on a fresh profile.
    void BuildCatalogue();
    // Marks a mission done at its target; false when it was done already.
    bool Complete(Mission& mission);
    void HandleDailyMissionCompleted();
    void Save() const;

    // The one on "Main Manager" in the current scene, or null.
    static MissionManager* Find(const engine::World& world);
};

} // namespace game
