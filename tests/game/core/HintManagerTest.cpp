/*
 * Checks how the next hint is chosen from the last one shown, and how its picture and label are
 * found and switched on in a scene. The calls build on each other: SetLastHintIndex fixes the
 * index, InitializeHints looks up the objects and hides them, and ActivateCurrentHint shows the
 * chosen ones.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/World.h"
#include "game/core/HintManager.h"

using game::HintManager;

// The next index is (last + 1) mod 14, brought into 0 to 13 for negatives too, and a result of 5
// moves on to 6. So 4 gives 6, and -2 gives -1, which wraps to 13.
TEST(HintManagerRotation, MovesOnAndSkipsHintFive) {
    struct Case {
        int last, next;
    } cases[] = {
        {-1, 0},       {0, 1},       {3, 4},  {4, 6},
        {5, 6},        {12, 13},     {13, 0}, {27, 0}, // a stored value past the table wraps round
        {-2, 13},                                      // damaged negatives still give a valid hint
        {-7, 8},                                       // (-7 + 1) mod 14 = 8
        {-15, 0},      {INT_MAX, 2},                   // (2^31) mod 14, without overflow
        {INT_MIN, 13},
    };
    for (const Case& c : cases) {
        HintManager hints;
        hints.SetLastHintIndex(c.last);
        EXPECT_EQ(hints.GetCurrentHintIndex(), c.next) << "after " << c.last;
    }
}

// Feeds each shown index back as the last one, as successive starts would; 40 starts go round the
// 13 usable hints more than three times.
TEST(HintManagerRotation, EveryStartShowsAValidHintAndNeverFive) {
    HintManager hints;
    int last = -1;
    for (int start = 0; start < 40; ++start) {
        hints.SetLastHintIndex(last);
        last = hints.GetCurrentHintIndex();
        ASSERT_GE(last, 0);
        ASSERT_LT(last, hints.hintCount);
        ASSERT_NE(last, 5);
    }
}

// After hint 6 comes 7, so imgHint7 must be picked and imgHint3 must stay hidden. The title is not
// a child of the panel, so hiding the panel alone would leave it visible.
TEST(HintManagerScene, FindsTheHintAndHidesThePanelUntilActivated) {
    engine::World world;
    engine::GameObject* panel = world.CreateObject("panelHints");
    engine::GameObject* label = world.CreateObject("lblHint", panel->transform());
    engine::GameObject* other = world.CreateObject("imgHint3", panel->transform());
    engine::GameObject* hint = world.CreateObject("imgHint7", panel->transform());
    engine::GameObject* title = world.CreateObject("lblHintTitle");

    HintManager hints;
    hints.SetLastHintIndex(6);
    hints.InitializeHints();
    EXPECT_EQ(hints.currentHintImage, hint);
    EXPECT_EQ(hints.hintLabel, label);
    EXPECT_FALSE(label->activeSelf() || other->activeSelf() || hint->activeSelf());
    EXPECT_FALSE(panel->activeSelf() || title->activeSelf()) << "no empty \"Tip\" card while no hint is shown";

    hints.ActivateCurrentHint();
    EXPECT_TRUE(panel->activeSelf() && title->activeSelf());
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

// The next hint is 2, and no imgHint2 is ever created. The first half has no panel either; the
// second half adds one with a label, which must still appear without its picture.
TEST(HintManagerScene, MissingPictureOrPanelIsHarmless) {
    engine::World world;
    HintManager hints;
    hints.SetLastHintIndex(1);
    hints.InitializeHints(); // no panel at all
    hints.ActivateCurrentHint();
    EXPECT_EQ(hints.currentHintImage, nullptr);

    engine::GameObject* panel = world.CreateObject("panelHints");
    world.CreateObject("lblHint", panel->transform());
    // A second call on the same manager looks the objects up again and now finds the label.
    hints.InitializeHints();
    EXPECT_EQ(hints.currentHintImage, nullptr);
    hints.ActivateCurrentHint();
    EXPECT_NE(hints.hintLabel, nullptr);
    EXPECT_TRUE(hints.hintLabel->activeSelf());
}
