/*
 * Checks two small game helpers against a live world. The component test walks one instance
 * through placing, destruction, creation on demand and the end of its world, where Instance() can
 * only give null.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/Pair.h"
#include "game/core/SingleInstanceComponent.h"

namespace {
class OnlyOne : public game::SingleInstanceComponent<OnlyOne> {};
} // namespace

TEST(SingleInstanceComponent, FindsCreatesAndForgetsItsInstance) {
    {
        engine::World world;
        EXPECT_TRUE(OnlyOne::IsDestroyed());
        OnlyOne* placed = world.CreateObject("placed")->AddComponent<OnlyOne>();
        EXPECT_EQ(OnlyOne::Instance(), placed);
        EXPECT_FALSE(OnlyOne::IsDestroyed());

        // Immediate destruction clears the record at once, with no world step, so the next
        // Instance() call has to create an object itself.
        world.DestroyImmediate(placed->gameObject());
        EXPECT_TRUE(OnlyOne::IsDestroyed());
        OnlyOne* made = OnlyOne::Instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->gameObject()->name, "OnlyOne");
        EXPECT_EQ(OnlyOne::Instance(), made);
    }
    // The world went away with its objects; nothing dangles.
    EXPECT_TRUE(OnlyOne::IsDestroyed());
    EXPECT_EQ(OnlyOne::Instance(), nullptr);
}

TEST(Pair, HoldsBothValues) {
    game::Pair<std::string, int> p("coin", 3);
    EXPECT_EQ(p.First, "coin");
    EXPECT_EQ(p.Second, 3);
    // Default construction zeroes both members.
    game::Pair<float, int> empty;
    EXPECT_EQ(empty.First, 0);
    EXPECT_EQ(empty.Second, 0);
}
