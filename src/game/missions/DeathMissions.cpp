/*
 * Goes through the active missions once when the plane dies. DeathCount gives a count for each
 * open one, Settle stores it for the kinds decided by death, and a count at the target completes
 * the mission. Other kinds are judged by the count they already hold.
 */
#include "game/missions/DeathMissions.h"

#include <cmath>

namespace game {

namespace {
bool DecidedAtDeath(MissionType t) {
    return t == MissionType::HitKamikazeAndDie || t == MissionType::DieBetweenXMilesAndYMiles ||
           t == MissionType::FailToTurnAndDie;
}

int DeathCount(const Mission& m, const DeathCircumstances& death) {
    switch (m.missionType) {
    case MissionType::HitKamikazeAndDie:
        return death.lastCollidedHandicap == HandicapType::Kamikaze ? m.targetCount : 0;
    case MissionType::DieBetweenXMilesAndYMiles: {
        int miles = static_cast<int>(std::trunc(death.flyDistance));
        // Both ends are included and part miles are dropped: for a target of 5, a death at 7.9
        // miles counts as 7 and is inside, one at 8.0 is not.
        bool inside = m.targetCount <= miles && miles <= m.targetCount + DeathMissions::kMilesWindow;
        return inside ? m.targetCount : 0;
    }
    case MissionType::FailToTurnAndDie:
        // Both is read as straight: no corner was missed on such a piece.
        if (death.terrainDirection == TerrainDirection::Straight || death.terrainDirection == TerrainDirection::Both)
            return 0;
        return death.lastCollidedHandicap == HandicapType::Terrain ? m.targetCount : 0;
    default: return m.currentCount;
    }
}
} // namespace

void DeathMissions::Settle(MissionManager& missions, const DeathCircumstances& death,
                           const std::function<void(const Mission&)>& onCompleted) {
    for (int slot = 0; slot < static_cast<int>(missions.activeMissionList.size()); ++slot) {
        Mission* m = missions.ActiveMission(slot);
        if (!m || m->isCompleted) continue;
        int count = DeathCount(*m, death);
        // A miss writes 0, so nothing carries over from an earlier death.
        if (DecidedAtDeath(m->missionType)) m->currentCount = count;
        if (count < m->targetCount) continue;
        // The callback runs only when Complete accepts the mission.
        if (missions.Complete(*m) && onCompleted) onCompleted(*m);
    }
}

} // namespace game
