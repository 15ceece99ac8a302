/*
 * Checks that the catalogue is filled from the list of plane objects during the first world step
 * and not before, and that entries are numbered by their place among the planes.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/AirplaneManager.h"

TEST(AirplaneManager, BuildsTheCatalogueInListOrderAtItsFirstFrame) {
    engine::World world;
    engine::GameObject* manager = world.CreateObject("Main Manager");
    auto* catalogue = manager->AddComponent<game::AirplaneManager>();
    std::vector<game::AirplanePrefs*> added;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* plane = world.CreateObject("Airplane" + std::to_string(i));
        added.push_back(plane->AddComponent<game::AirplanePrefs>());
        // A wrong index on purpose, so the check after the step proves it was overwritten.
        added.back()->planeListIndex = 99;
        catalogue->airplaneList.push_back(plane);
    }
    // Has no AirplanePrefs, so it is skipped without using up a number: the plane at list slot 2
    // still gets index 1.
    catalogue->airplaneList.insert(catalogue->airplaneList.begin() + 1, world.CreateObject("not a plane"));
    EXPECT_TRUE(catalogue->airplanePrefs.empty());

    world.Step(0.02f);
    ASSERT_EQ(catalogue->airplanePrefs, added);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(added[i]->planeListIndex, i);
    EXPECT_EQ(catalogue->GetPrefs(2), added[2]);
    EXPECT_EQ(catalogue->GetPrefs(3), nullptr);
    EXPECT_EQ(catalogue->GetPrefs(-1), nullptr);
}
