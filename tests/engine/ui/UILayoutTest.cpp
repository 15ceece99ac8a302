/*
 * Checks where widgets end up on screen and which of them takes a press. Tests build a small tree
 * in a fixture world, run UISystem::Layout or a call that needs the layout, and compare the
 * resulting rectangles, values or recorded clicks. Presses come in two ways: TapAt and Click act
 * at once, while the touch test feeds fingers frame by frame through World::Step. Most expected
 * numbers follow from a UI space of 1024 by 768 with its centre at (512, 384).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

class UITest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        UISystem::Reset();
        Application::screenWidth = 1024; // UI space 1024 x 768
        Application::screenHeight = 768;
    }
    void TearDown() override {
        // The screen size is static and one test changes it, so it is put back for whatever runs
        // next in the process.
        Application::screenWidth = 1024;
        Application::screenHeight = 768;
        Input::Reset();
    }
    // Without a parent the object becomes a root of the world; with one it is laid out inside that
    // parent.
    template <typename T> T* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent ? parent->transform() : nullptr);
        return o->AddComponent<T>();
    }
    World world;
};

void ExpectRect(const UIRect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}

TEST_F(UITest, AnchorPresetsPlaceWidgetsAgainstScreenEdges) {
    struct Case {
        AnchorPreset preset;
        Vector2 position;
        Vector2 size; // applied after the preset (margins on stretched axes)
        UIRect expected;
    };
    // TopRight puts the widget's own top right corner at the offset, so x is 1024 - 10 - 100 =
    // 914. On a stretched axis the size is added to the parent's length: -40 gives 1024 - 40 =
    // 984, with 20 left free on either side.
    const Case cases[] = {
        {AnchorPreset::BottomLeft, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {AnchorPreset::TopRight, {-10, -20}, {100, 50}, {1024 - 110, 768 - 70, 100, 50}},
        {AnchorPreset::Center, {0, 0}, {100, 50}, {462, 359, 100, 50}},
        {AnchorPreset::Top, {0, 0}, {200, 60}, {412, 708, 200, 60}},
        {AnchorPreset::Right, {0, 10}, {80, 40}, {944, 374, 80, 40}},
        {AnchorPreset::Stretch, {0, 0}, {-40, -20}, {20, 10, 984, 748}},
        {AnchorPreset::StretchTop, {0, 0}, {0, 90}, {0, 678, 1024, 90}},
        {AnchorPreset::StretchLeft, {5, 0}, {120, 0}, {5, 0, 120, 768}},
    };
    for (const auto& c : cases) {
        // Each case gets its own world, so no sprite from an earlier preset is laid out with this
        // one.
        World w;
        auto* s = w.CreateObject("s")->AddComponent<Sprite>();
        s->SetAnchor(c.preset);
        s->size = c.size;
        s->SetPosition(c.position);
        UISystem::Layout(w);
        ExpectRect(s->ScreenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height,
                   "preset " + std::to_string(static_cast<int>(c.preset)));
    }
}

TEST_F(UITest, WideScreensMoveEdgeAnchorsButKeepTheHeight) {
    Application::screenWidth = 2400; // 20:9 phone, 1080 high
    Application::screenHeight = 1080;
    auto* s = Make<Sprite>("corner");
    s->SetAnchor(AnchorPreset::TopRight);
    s->SetSize(100, 100);
    UISystem::Layout(world);
    // The height stays 768 units and the width follows the screen's shape: 768 * 2400 / 1080 is
    // about 1706.7, so the sprite starts near 1606.7.
    float uiWidth = 768.0f * 2400 / 1080;
    ExpectRect(s->ScreenRect(), uiWidth - 100, 668, 100, 100, "top right on a wide screen");
    // The same factor turns pixels into units: 540 * 768 / 1080 = 384, half the height.
    EXPECT_NEAR(UISystem::ScreenToUI({1080, 540}).y, 384, 0.01f);
}

TEST_F(UITest, ChildrenFollowParentPositionScaleAndAlpha) {
    auto* panel = Make<Panel>("panel");
    panel->alpha = 0.5f;
    auto* card = Make<Sprite>("card", panel->gameObject());
    card->SetSize(400, 300);
    card->alpha = 0.8f;
    card->SetPosition({100, 0});
    auto* label = Make<Label>("title", card->gameObject());
    label->SetAnchor(AnchorPreset::StretchTop);
    // A negative width on the stretched axis is a margin: the label is 400 - 20 = 380 wide, with
    // 10 free on either side, before the card's scale is applied.
    label->size = {-20, 60};
    card->gameObject()->transform()->SetLocalScale({0.5f, 0.5f, 1});
    UISystem::Layout(world);
    // The card's pivot is its centre: (612, 384). Scaled by half about it.
    ExpectRect(card->ScreenRect(), 612 - 100, 384 - 75, 200, 150, "scaled card");
    // The card's scale halves everything: margin 10 becomes 5, width 380 becomes 190 and height 60
    // becomes 30. The label hangs from the card's top edge at 384 + 75 = 459.
    ExpectRect(label->ScreenRect(), 512 + 5, 459 - 30, 190, 30, "label in the scaled card");
    // Alpha multiplies down the tree, here 0.5 from the panel and 0.8 from the card.
    EXPECT_NEAR(label->EffectiveAlpha(), 0.4f, 1e-5f);
    EXPECT_NEAR(label->EffectiveScale(), 0.5f, 1e-5f);
    panel->alpha = 0;
    UISystem::Layout(world);
    // The label's own alpha has not changed; a parent faded to zero is enough to hide it.
    EXPECT_FALSE(label->Visible());
}

TEST_F(UITest, OnlyTheTopmostWidgetTakesAPress) {
    std::vector<std::string> clicks;
    auto button = [&](const std::string& name, GameObject* parent, int depth, Vector2 pos) {
        auto* b = Make<Button>(name, parent);
        b->SetSize(200, 100);
        b->SetPosition(pos);
        b->depth = depth;
        b->onClick = [&clicks, name] { clicks.push_back(name); };
        return b;
    };
    // This button covers x from 412 to 612 and the next one 462 to 662, so 430 lies on the first
    // alone and 582 on both.
    auto* low = button("low", nullptr, 0, {0, 0});
    auto* high = button("high", nullptr, 5, {50, 0});
    auto* panel = Make<Panel>("popup");
    panel->depth = 10;
    auto* inner = button("inner", panel->gameObject(), -100, {0, 200}); // low depth, but inside the top panel
    auto* blocker = Make<Sprite>("backdrop", panel->gameObject());
    blocker->SetAnchor(AnchorPreset::Stretch);
    // Lowest inside its panel, so the inner button stays above it, yet still over the root buttons
    // because the panel's depth of 10 counts first.
    blocker->depth = -200;
    blocker->blocksInput = false;

    struct Case {
        Vector2 point;
        const char* expectedTaker; // null: nobody
    };
    const Case cases[] = {
        {{430, 384}, "low"},   // only the low button is under this point
        {{582, 384}, "high"},  // both overlap here; the higher depth wins
        {{512, 584}, "inner"}, // a child of a top panel beats root siblings, whatever its depth
        {{900, 700}, nullptr}, // nothing takes input there
    };
    for (const auto& c : cases) {
        UIWidget* hit = UISystem::TapAt(world, c.point);
        std::string got = hit ? hit->gameObject()->name : "(none)";
        EXPECT_EQ(got, c.expectedTaker ? c.expectedTaker : "(none)") << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"low", "high", "inner"}));

    // A modal backdrop swallows presses aimed at what lies below it.
    blocker->blocksInput = true;
    clicks.clear();
    // The backdrop itself is returned as the taker, though it has no handler to run.
    EXPECT_EQ(UISystem::TapAt(world, {430, 384}), blocker);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(UISystem::Click(world, "low")); // covered
    EXPECT_TRUE(UISystem::Click(world, "inner"));
    // Hidden, disabled and faded-out buttons cannot be clicked by name.
    blocker->blocksInput = false;
    high->isEnabled = false;
    EXPECT_FALSE(UISystem::Click(world, "high"));
    panel->alpha = 0;
    EXPECT_FALSE(UISystem::Click(world, "inner"));
    low->gameObject()->SetActive(false);
    EXPECT_FALSE(UISystem::Click(world, "low"));
    EXPECT_FALSE(UISystem::Click(world, "no such button"));
    // The list was cleared above, so this holds just the one Click that succeeded; the refused
    // ones must not have run a handler.
    EXPECT_EQ(clicks, (std::vector<std::string>{"inner"}));
    (void)inner;
}

TEST_F(UITest, TouchesPressOnReleaseInsideAndReportTakenFingers) {
    int clicks = 0;
    auto* b = Make<Button>("btnPlay");
    b->SetSize(200, 100);
    b->onClick = [&] { ++clicks; };
    // Plays one frame with exactly these fingers. Entries past touchCount keep old data, so the
    // count is set on every call, and a finger that stays down has to be passed again each frame.
    auto frame = [&](std::vector<Touch> touches) {
        auto& s = Input::MutableState();
        s.touchCount = static_cast<int>(touches.size());
        for (size_t i = 0; i < touches.size(); ++i)
            s.touches[i] = touches[i];
        world.Step(1.0f / 60);
    };
    Vector2 centre;
    // The screen is 1024 by 768 here, the same as UI space, so the button's centre is 512 in
    // either one and can be used directly as a touch position.
    ASSERT_TRUE(UISystem::ScreenPointOf(world, "btnPlay", centre));
    EXPECT_NEAR(centre.x, 512, 0.01f);
    world.Step(1.0f / 60); // starts the widgets
    frame({{0, centre, {0, 0}, TouchPhase::Began}, {1, {50, 50}, {0, 0}, TouchPhase::Began}});
    EXPECT_TRUE(b->IsPressed());
    EXPECT_TRUE(UISystem::TouchTaken(world, 0));
    EXPECT_FALSE(UISystem::TouchTaken(world, 1)); // this finger steers the plane
    frame({{0, centre, {0, 0}, TouchPhase::Ended}, {1, {50, 50}, {0, 0}, TouchPhase::Stationary}});
    EXPECT_EQ(clicks, 1);
    // Dragging off the button before letting go cancels the click.
    frame({{0, centre, {0, 0}, TouchPhase::Began}});
    // The same finger has to keep its id in every frame; that is what ties this move and the
    // release to the press that began on the button.
    frame({{0, {900, 700}, {0, 0}, TouchPhase::Moved}});
    frame({{0, {900, 700}, {0, 0}, TouchPhase::Ended}});
    EXPECT_EQ(clicks, 1);
    // A handler that destroys its own button is safe.
    b->onClick = [&] {
        ++clicks;
        world.Destroy(b->gameObject());
    };
    frame({{0, centre, {0, 0}, TouchPhase::Began}});
    frame({{0, centre, {0, 0}, TouchPhase::Ended}});
    // One more step after the handler has asked for the destruction. From here on the test looks
    // the object up by name and no longer uses the pointer.
    frame({});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(world.Find("btnPlay"), nullptr);
}

TEST_F(UITest, SlidersAndPopupListsFollowTheFinger) {
    auto* slider = Make<Slider>("sensitivity");
    slider->SetSize(400, 30);
    float reported = -1;
    slider->onChange = [&](float v) { reported = v; };
    // The track runs from 312 to 712, so a press 100 units along it gives 100 / 400 = 0.25.
    UISystem::TapAt(world, {312 + 100, 384});
    EXPECT_NEAR(slider->value, 0.25f, 1e-4f);
    EXPECT_NEAR(reported, 0.25f, 1e-4f);
    slider->numberOfSteps = 3; // 0, 0.5, 1
    // The raw value is 290 / 400 = 0.725, which lies nearer to the step at 0.5 than to the one at
    // 1.
    UISystem::TapAt(world, {312 + 290, 384});
    EXPECT_NEAR(slider->value, 0.5f, 1e-4f);

    auto* list = Make<PopupList>("language");
    list->items = {"English", "Türkçe"};
    list->SetSize(240, 50);
    list->SetPosition({0, 200});
    // Starts at a value no item has, so a handler that never ran cannot pass for a choice.
    int chosen = -1;
    list->onChange = [&](int i, const std::string&) { chosen = i; };
    UISystem::TapAt(world, {512, 584});
    ASSERT_TRUE(list->IsOpen());
    // The open list floats over the slider below it and takes the press.
    UIRect second = list->ItemRect(1);
    UISystem::TapAt(world, second.center());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(list->value(), "Türkçe");
    EXPECT_FALSE(list->IsOpen());
    // Opening, then pressing elsewhere, closes without choosing.
    UISystem::TapAt(world, {512, 584});
    // This point is on the slider, away from the list. The index has to stay at 1 from the choice
    // made before.
    UISystem::TapAt(world, {412, 384});
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->selectedIndex, 1);
}

TEST_F(UITest, LabelsWrapShrinkAndDrawTurkishGlyphs) {
    auto* label = Make<Label>("lbl");
    label->SetSize(200, 100);
    label->fontSize = 30;
    label->text = "Bir iki üç dört beş altı yedi sekiz dokuz on";
    UISystem::Layout(world);
    EXPECT_GT(label->LineCount(), 1);
    EXPECT_LE(label->PrintedSize().x, 200.01f);
    // With wrapping off, the only way left to fit 200 units is a smaller font, so the printed size
    // must fall below 30 while the text stays on one line.
    label->wrap = false;
    label->autoShrink = true;
    label->text = "Bir iki üç dört beş";
    UISystem::Layout(world);
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_LT(label->PrintedFontSize(), 30);
    EXPECT_LE(label->PrintedSize().x, 200.01f);
    // Every Turkish letter is in the font and makes glyph quads; bad bytes do not break layout.
    label->autoShrink = false;
    // The last byte can never occur in valid UTF-8. It must stay at the end of the literal, since
    // a hex escape would swallow any hex digits that follow it.
    label->text = "İıŞşĞğÇçÖöÜü\xff";
    UIDrawList list;
    UISystem::BuildDrawList(world, list);
    // Twelve letters make twelve quads, and the bad byte is expected to draw one as well. The
    // label is the world's only widget, so nothing else adds to the count.
    EXPECT_EQ(list.QuadCount(), 13);
}

} // namespace
