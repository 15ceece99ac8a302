/*
 * Drives keyboard focus through whole frames and checks where it lands, which widget reacts and
 * which keys are left over. The fixture lays out five buttons and a slider in a fresh world, and
 * Press feeds one frame of keys through World::Step, just as input would arrive in play. Clicks
 * are recorded by button name, so a test can compare the order of presses. Input, screen size and
 * focus are static state, so SetUp resets them before any widget is made.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// A screen laid out as a player sees it:
//   [A]  [B]  [C]        top row
//   [D]       [E]        second row (E is disabled in some cases)
//      [Slider]          bottom
class UIFocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        UISystem::Reset();
        Application::screenWidth = 1024;
        Application::screenHeight = 768;
        for (const auto& [name, x, y] : std::vector<std::tuple<std::string, float, float>>{
                 {"A", -300, 200}, {"B", 0, 200}, {"C", 300, 200}, {"D", -300, 60}, {"E", 300, 60}})
            buttons[name] = MakeButton(name, x, y);
        slider = world.CreateObject("Volume")->AddComponent<Slider>();
        slider->SetSize(400, 30);
        slider->SetPosition({0, -120});
        slider->numberOfSteps = 5;
        slider->value = 0.5f;
    }
    // Runs before the fixture's members are destroyed, so the static UI state is reset while the
    // world and its widgets still exist.
    void TearDown() override {
        UISystem::Reset();
        Input::Reset();
    }
    Button* MakeButton(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent ? parent->transform() : nullptr);
        o->AddComponent<Sprite>()->SetSize(160, 70);
        auto* b = o->AddComponent<Button>();
        // Positions are offsets from the centre with y growing upwards, which is why the top row
        // has the largest y.
        o->GetComponent<Sprite>()->SetPosition({x, y});
        b->onClick = [this, name] { clicks.push_back(name); };
        return b;
    }
    // One frame in which the player pressed these keys.
    void Press(std::initializer_list<Key> keys) {
        InputState& s = Input::MutableState();
        // Keys set by hand earlier must not leak into this frame; the second clear, after the
        // step, does the same for a later world.Step call.
        s.keysDown.fill(false);
        for (Key k : keys)
            s.keysDown[static_cast<size_t>(k)] = true;
        world.Step(1.0f / 60);
        // Copied before the clear below, because widgets take a key by switching it off in this
        // same state. Left would otherwise report every key as taken.
        left = s.keysDown; // what no widget took
        s.keysDown.fill(false);
    }
    bool Left(Key k) const { return left[static_cast<size_t>(k)]; }
    std::string FocusName() const {
        UIWidget* f = UIFocus::Focused();
        return f ? f->gameObject()->name : "";
    }
    World world;
    std::map<std::string, Button*> buttons;
    Slider* slider = nullptr;
    std::vector<std::string> clicks;
    std::array<bool, static_cast<int>(Key::Count)> left{};
};

TEST_F(UIFocusTest, ArrowsAndTabMoveTheFocusByScreenPosition) {
    struct Case {
        std::vector<Key> keys;
        std::string expected;
    };
    // Each case starts from a fresh ring; the first key only shows it, on the first in reading order.
    const Case cases[] = {
        {{Key::Down}, "A"},
        {{Key::Down, Key::Right}, "B"},
        {{Key::Down, Key::Right, Key::Right, Key::Right}, "C"}, // no wrap at an edge
        {{Key::Down, Key::Down}, "D"},
        {{Key::Down, Key::Right, Key::Down}, "Volume"}, // straight below B beats D and E off to the sides
        {{Key::Down, Key::Down, Key::Right}, "E"},
        {{Key::Down, Key::Down, Key::Down}, "Volume"},
        {{Key::Tab, Key::Tab, Key::Tab, Key::Tab}, "D"},
        {{Key::Tab, Key::BackTab}, "Volume"}, // wraps backwards
        {{Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab}, "A"},
    };
    for (const auto& c : cases) {
        // Without this, a case would carry on from where the one before it ended, and its first
        // key would move the focus instead of showing it.
        UIFocus::Clear();
        std::string trail;
        for (Key k : c.keys) {
            Press({k});
            trail += FocusName() + " ";
        }
        EXPECT_EQ(FocusName(), c.expected) << "trail " << trail;
    }
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(clicks.empty()) << "moving the focus pressed " << clicks.front();
}

TEST_F(UIFocusTest, DisabledHiddenAndOptedOutButtonsAreSkipped) {
    buttons["B"]->isEnabled = false;
    buttons["C"]->gameObject()->SetActive(false);
    buttons["D"]->focusable = false;
    Press({Key::Down});
    EXPECT_EQ(FocusName(), "A");
    // From A, the slider's centre is closer in a straight line (300 across and 320 down, about
    // 439) than E's (600 across and 140 down, about 616). E is still expected, so straight
    // distance alone must not decide.
    Press({Key::Right});
    EXPECT_EQ(FocusName(), "E") << "B is disabled, C hidden: the nearest to the right is E";
    Press({Key::Tab});
    EXPECT_EQ(FocusName(), "Volume");
    Press({Key::Tab});
    EXPECT_EQ(FocusName(), "A") << "D opted out";
}

TEST_F(UIFocusTest, EnterAndSpacePressTheFocusedButtonAndSliderTakesLeftRight) {
    Press({Key::Return});
    EXPECT_TRUE(clicks.empty()) << "with no main button, Enter first shows the ring";
    EXPECT_EQ(FocusName(), "A");
    Press({Key::Return});
    Press({Key::Right});
    Press({Key::Space});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
    Press({Key::Down});
    // The first Down goes from B to the slider straight below; this one finds nothing lower and
    // has to leave the focus there.
    Press({Key::Down});
    ASSERT_EQ(FocusName(), "Volume");
    // Five steps over 0 to 1 are 0.25 apart, so the value goes from 0.5 to 0.75, then back twice
    // to 0.25.
    Press({Key::Right});
    EXPECT_FLOAT_EQ(slider->value, 0.75f);
    Press({Key::Left});
    Press({Key::Left});
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    EXPECT_EQ(FocusName(), "Volume") << "left and right step the slider, not the focus";
    Press({Key::Up});
    EXPECT_NE(FocusName(), "Volume");
}

TEST_F(UIFocusTest, AMessageBoxTakesTheFocusAndEnterThenGivesItBack) {
    Press({Key::Down});
    Press({Key::Right});
    ASSERT_EQ(FocusName(), "B");
    // A box: a full-screen backdrop that swallows presses, a card, its OK (main) and a close.
    GameObject* box = world.CreateObject("Box");
    auto* dim = box->AddComponent<Sprite>();
    // Stretched with a size of zero, the sprite has no margins and covers the whole screen. Its
    // depth of 10 puts the box and its buttons above the rest.
    dim->SetAnchor(AnchorPreset::Stretch);
    dim->size = {0, 0};
    dim->depth = 10;
    dim->blocksInput = true;
    Button* ok = MakeButton("OK", -90, -40, box);
    ok->isDefault = true;
    Button* close = MakeButton("Close", 90, -40, box);
    close->isCancel = true;
    // Replaces the handler MakeButton installed, so the name is pushed here again. Closing only
    // deactivates the box, which lets the test open it a second time.
    ok->onClick = [&] {
        clicks.push_back("OK");
        box->SetActive(false);
    };
    close->onClick = [&] {
        clicks.push_back("Close");
        box->SetActive(false);
    };
    world.Step(1.0f / 60);
    // The focus was on B, but an arrow must not move it among covered buttons; it has to jump to
    // the default button in the box.
    Press({Key::Up});
    EXPECT_EQ(FocusName(), "OK") << "the box's main button takes the focus; the screen under it is covered";
    Press({Key::Tab});
    EXPECT_EQ(FocusName(), "Close");
    Press({Key::Tab});
    EXPECT_EQ(FocusName(), "OK") << "the focus stays inside the box";
    Press({Key::Return});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK"}));
    world.Step(1.0f / 60);
    // Landing on C proves the focus was back on B: a fresh ring would have shown A, and Right from
    // A would have given B.
    Press({Key::Right});
    EXPECT_EQ(FocusName(), "C") << "the focus went back to B when the box closed";

    // Enter with no ring presses the main button; Esc presses the cancel button and is taken.
    box->SetActive(true);
    // Drops the ring so that Enter has no focused button to press and must find the default one.
    UIFocus::Clear();
    Press({Key::Return});
    box->SetActive(true);
    Press({Key::Escape});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK", "OK", "Close"}));
    EXPECT_FALSE(Left(Key::Escape)) << "the cancel button took the back key";
}

TEST_F(UIFocusTest, WhileTheGameHasTheArrowsAndSpaceOnlyTabAndEnterReachTheButtons) {
    UIFocus::SetGameKeys(true);
    Press({Key::Down});
    Press({Key::Space});
    EXPECT_EQ(UIFocus::Focused(), nullptr) << "steering and firing leave the screen alone";
    EXPECT_TRUE(clicks.empty());
    Press({Key::Tab});
    Press({Key::Tab});
    Press({Key::Return});
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
    UIFocus::SetGameKeys(false);
    // Arrows work again once the flag is off, and they carry on from B, where Tab had left the
    // focus.
    Press({Key::Right});
    EXPECT_EQ(FocusName(), "C");
}

TEST_F(UIFocusTest, ATouchHidesTheRingAndAnOpenListKeepsTheKeys) {
    auto* list = world.CreateObject("List")->AddComponent<PopupList>();
    list->items = {"English", "Türkçe"};
    list->SetSize(200, 50);
    list->SetPosition({0, -250});
    for (int i = 0; i < 7; ++i) // shows the ring on A, then B C D E Volume List
        Press({Key::Tab});
    ASSERT_EQ(FocusName(), "List");
    Press({Key::Return});
    ASSERT_TRUE(list->IsOpen());
    // With the list open, Down has to change the selected item and leave the focus alone.
    Press({Key::Down});
    EXPECT_EQ(list->selectedIndex, 1);
    EXPECT_EQ(FocusName(), "List");
    Press({Key::Escape});
    EXPECT_FALSE(list->IsOpen());
    EXPECT_FALSE(Left(Key::Escape)) << "the list took the back key";
    UIDrawList drawn;
    UISystem::BuildDrawList(world, drawn);
    // Counted after the list has closed, so the touch below changes nothing but the ring.
    int withRing = drawn.QuadCount();

    InputState& s = Input::MutableState();
    s.touchCount = 1;
    // A point in the corner, clear of every widget, so no press or value change can alter the quad
    // count.
    s.touches[0] = Touch{0, {5, 5}, {0, 0}, TouchPhase::Began};
    world.Step(1.0f / 60);
    s.touchCount = 0;
    EXPECT_EQ(UIFocus::Focused(), nullptr);
    drawn.Clear();
    UISystem::BuildDrawList(world, drawn);
    EXPECT_EQ(drawn.QuadCount(), withRing - 2) << "the ring is two quads, gone after a touch";
}

} // namespace
