/*
 * Hands DeathMissions::Settle a mission manager built by hand and a description of the death, then
 * reads back the mission's count, its completed flag and the number of callbacks. No run is
 * played: the death's distance, cause and terrain direction are given directly.
 */
#include <gtest/gtest.h>

#include "game/missions/DeathMissions.h"

using namespace game;

TEST(DeathMissions, SettleByHowThePlaneDied) {
    // The mile window is probed at its edges: with target 10, a death at 12.9 completes the
    // mission while 9.99 and 13.0 do not. A completed window mission ends with its count at the
    // target, 10, not at the miles flown.
    struct Case {
        MissionType type;
        int target;
        int startCount;
        DeathCircumstances death;
        bool completed;
        int count;
    } cases[] = {
        {MissionType::HitKamikazeAndDie, 1, 0, {3, HandicapType::Kamikaze, TerrainDirection::Straight}, true, 1},
        {MissionType::HitKamikazeAndDie, 1, 0, {3, HandicapType::Rock, TerrainDirection::Straight}, false, 0},
        {MissionType::DieBetweenXMilesAndYMiles, 10, 0, {12.9f, HandicapType::Rock, TerrainDirection::Left}, true, 10},
        {MissionType::DieBetweenXMilesAndYMiles, 10, 0, {13.0f, HandicapType::Rock, TerrainDirection::Left}, false, 0},
        {MissionType::DieBetweenXMilesAndYMiles, 10, 0, {9.99f, HandicapType::Rock, TerrainDirection::Left}, false, 0},
        {MissionType::FailToTurnAndDie, 1, 0, {1, HandicapType::Terrain, TerrainDirection::Left}, true, 1},
        {MissionType::FailToTurnAndDie, 1, 0, {1, HandicapType::Terrain, TerrainDirection::Straight}, false, 0},
        {MissionType::FailToTurnAndDie, 1, 0, {1, HandicapType::Wall, TerrainDirection::Right}, false, 0},
        // Any other mission that reached its target during the run is marked at death.
        {MissionType::CollectXCoins, 50, 50, {1, HandicapType::Rock, TerrainDirection::Straight}, true, 50},
        {MissionType::CollectXCoins, 50, 49, {1, HandicapType::Rock, TerrainDirection::Straight}, false, 49},
    };
    for (const Case& c : cases) {
        MissionManager missions;
        missions.missionList = {Mission(c.type, c.target, false)};
        missions.missionList[0].currentCount = c.startCount;
        // The active list holds indices into missionList, not missions.
        missions.activeMissionList = {0};
        int banners = 0;
        DeathMissions::Settle(missions, c.death, [&](const Mission&) { ++banners; });
        const Mission& m = missions.missionList[0];
        EXPECT_EQ(m.isCompleted, c.completed) << static_cast<int>(c.type) << " at " << c.death.flyDistance;
        EXPECT_EQ(m.currentCount, c.count) << static_cast<int>(c.type);
        EXPECT_EQ(banners, c.completed ? 1 : 0);
    }
}

TEST(DeathMissions, SkipsCompletedAndOutOfRangeSlots) {
    MissionManager missions;
    missions.missionList = {Mission(MissionType::HitKamikazeAndDie, 1, false)};
    missions.missionList[0].isCompleted = true;
    // Slot 0 is already completed, 7 lies past the one-element list and -1 before it. Settle has
    // to pass over all three without reading outside the list or calling back.
    missions.activeMissionList = {0, 7, -1};
    int banners = 0;
    DeathMissions::Settle(missions, {1, HandicapType::Kamikaze, TerrainDirection::Straight},
                          [&](const Mission&) { ++banners; });
    EXPECT_EQ(banners, 0);
}
