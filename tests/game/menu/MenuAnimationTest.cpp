/*
 * Checks the menu's moving parts one at a time in a bare World, with no game session: sliding
 * items, popups, the mission stamp, the backdrop, the camera and buttons that call a method by
 * name. Each test creates its objects and sets their fields while the world is being built, then
 * calls Built, which ends the build and runs one frame. After that it starts a movement and steps
 * fixed frames, so the timings come out the same on each run. Screen size and time scale are
 * static, so the fixture sets the first before a test and restores the second after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "game/core/Utility.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/MenuCameraBobber.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuItemTweener.h"
#include "game/menu/MenuItemTweenerWithoutAnchor.h"
#include "game/menu/MenuMissionOkTweener.h"
#include "game/menu/MenuPopupTweener.h"

using game::MenuGlobals;
using game::OutScreenOrientation;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Between SetUp and Built the world is open for building, and fields such as a tweener's side must
// be set in that time, since the first frame already puts items at their waiting places.
class MenuAnimation : public ::testing::Test {
  protected:
    // Slides are measured as shares of the UI's size, which follows the screen, so the screen is
    // fixed before the world is built.
    void SetUp() override {
        engine::Application::screenWidth = 1280;
        engine::Application::screenHeight = 720;
        world.BeginBuild();
    }
    // The popup test slows the static time scale; resetting it here keeps a test that stops early
    // from slowing the next one.
    void TearDown() override { engine::Time::timeScale = 1; }
    void Built() {
        world.EndBuild();
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Rounds to the nearest frame, because a plain cast would lose a frame whenever the division
    // lands just under a whole number. 0.35 s is 21 frames and 0.75 s is 45.
    void StepSeconds(float s) { Step(static_cast<int>(std::lround(s / kFrame))); }
    engine::World world;
};

TEST_F(MenuAnimation, AnchoredItemsStartOffTheirEdgeAndSlideInAndOut) {
    struct Case {
        OutScreenOrientation side;
        engine::Vector2 out; // relative offset it waits at
    } cases[] = {{OutScreenOrientation::OutLeft, {-0.85f, 0}},
                 {OutScreenOrientation::OutRight, {0.85f, 0}},
                 {OutScreenOrientation::OutTop, {0, 0.85f}},
                 {OutScreenOrientation::OutBottom, {0, -0.85f}}};
    // Filled in the order of the cases, so index i names the same item in both.
    std::vector<game::MenuItemTweener*> items;
    for (const Case& c : cases) {
        auto* panel = world.CreateObject("item")->AddComponent<engine::Panel>();
        panel->SetAnchor(engine::AnchorPreset::Center);
        // The resting place. Waiting positions are offsets from it, and MoveIn must bring the item
        // back to exactly this point.
        panel->SetPosition({10, 20});
        auto* t = panel->gameObject()->AddComponent<game::MenuItemTweener>();
        t->outScreenOrientation = c.side;
        items.push_back(t);
    }
    Built();
    engine::Vector2 ui = engine::UISystem::UISize();
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        EXPECT_FLOAT_EQ(items[i]->AnchorPoint().x, cases[i].out.x);
        EXPECT_FLOAT_EQ(items[i]->AnchorPoint().y, cases[i].out.y);
        auto* w = items[i]->gameObject()->GetComponent<engine::Panel>();
        // The offset is a share of the UI's size added to the resting place: on a UI 1000 units
        // wide, -0.85 would put the item at 10 - 850 = -840.
        EXPECT_NEAR(w->position().x, 10 + cases[i].out.x * ui.x, 0.01f);
        EXPECT_NEAR(w->position().y, 20 + cases[i].out.y * ui.y, 0.01f);
        items[i]->MoveIn();
    }
    StepSeconds(0.35f);
    EXPECT_GT(std::abs(items[0]->AnchorPoint().x), 0.001f) << "still on its way halfway through";
    // Together with the step above this makes 45 frames, 0.75 s, just past the end of the slide.
    StepSeconds(0.4f);
    for (auto* t : items) {
        EXPECT_NEAR(t->AnchorPoint().x, 0, 1e-4f);
        EXPECT_NEAR(t->AnchorPoint().y, 0, 1e-4f);
        EXPECT_NEAR(t->gameObject()->GetComponent<engine::Panel>()->position().x, 10, 0.01f);
        t->MoveOut();
    }
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(items[0]->AnchorPoint().x, -0.85f);
}

TEST_F(MenuAnimation, ItemsWithoutAnchorComeFromOneSideAndLeaveByTheOther) {
    auto* o = world.CreateObject("header");
    o->transform()->SetLocalPosition({5, 300, 0});
    auto* t = o->AddComponent<game::MenuItemTweenerWithoutAnchor>();
    t->inScreenOrientation = OutScreenOrientation::OutLeft;
    t->outScreenOrientation = OutScreenOrientation::OutTop;
    Built();
    // The waiting place is a fixed coordinate that replaces the resting one on that axis: x is
    // -1300, not 5 - 1300. Leaving by the top does the same to y, 1300 and not 1600, while x stays
    // at 5.
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, -1300);
    t->MoveIn();
    StepSeconds(0.75f);
    EXPECT_NEAR(o->transform()->localPosition().x, 5, 1e-3f);
    EXPECT_NEAR(o->transform()->localPosition().y, 300, 1e-3f);
    t->MoveOut();
    StepSeconds(0.75f);
    EXPECT_NEAR(o->transform()->localPosition().x, 5, 1e-3f);
    EXPECT_NEAR(o->transform()->localPosition().y, 1300, 1e-3f);
}

TEST_F(MenuAnimation, APopupGrowsOnRealTimeWhileTheRunIsPausedUnlessAskedNotTo) {
    auto* a = world.CreateObject("a")->AddComponent<game::MenuPopupTweener>();
    auto* b = world.CreateObject("b")->AddComponent<game::MenuPopupTweener>();
    a->transform()->SetLocalPosition({1, 2, 0});
    Built();
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, game::MenuPopupTweener::kOutHeight);
    engine::Time::timeScale = game::Utility::kPausedTimeScale;
    a->MoveIn();
    // With true the popup follows the scaled time, so the pause holds it close to a point while
    // the other one grows to full size.
    b->MoveIn(true);
    StepSeconds(0.8f);
    EXPECT_NEAR(a->transform()->localScale().x, 1, 1e-3f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 2);
    EXPECT_LT(b->transform()->localScale().x, 0.05f) << "held by the pause";
    engine::Time::timeScale = 1;
    // Shrinking and then growing again before the shrink ends starts over from a point.
    a->MoveOut();
    // Twelve frames are too few to finish shrinking, so the popup is still above half size when it
    // is told to grow. One frame later it is below 0.15, which shows that it started again and did
    // not carry on from where it was.
    StepSeconds(0.2f);
    float shrinking = a->transform()->localScale().x;
    a->MoveIn();
    Step(1);
    EXPECT_GT(shrinking, 0.5f);
    EXPECT_LT(a->transform()->localScale().x, 0.15f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 2);
}

TEST_F(MenuAnimation, TheMissionStampSlamsDownFromFifteenTimesItsSize) {
    auto* bg = world.CreateObject("bg")->AddComponent<engine::Sprite>();
    auto* stamp = world.CreateObject("stamp");
    stamp->transform()->SetLocalPosition({3, 4, 0});
    auto* t = stamp->AddComponent<game::MenuMissionOkTweener>();
    t->backgroundPanel = bg->gameObject();
    int shakes = 0;
    // Counts the calls, so the test can tell one shake at the landing from none or several.
    t->panelShaker = [&] { ++shakes; };
    Built();
    EXPECT_FLOAT_EQ(stamp->transform()->localPosition().y, game::MenuMissionOkTweener::kHiddenHeight);
    t->MoveIn();
    Step(1);
    EXPECT_GT(stamp->transform()->localScale().x, 10);
    EXPECT_FLOAT_EQ(stamp->transform()->localPosition().y, 4);
    // With the frame above this is 16 frames, about 0.267 s, just before the landing at 0.28 s.
    // Three more make about 0.317 s, when the stamp is at its own size, the panel has shaken once
    // and the background is tinted.
    StepSeconds(0.25f);
    EXPECT_EQ(shakes, 0) << "0.7 / 2.5 = 0.28 s";
    StepSeconds(0.05f);
    EXPECT_EQ(shakes, 1);
    EXPECT_NEAR(stamp->transform()->localScale().x, 1, 1e-3f);
    EXPECT_FLOAT_EQ(bg->color.r, 0.7f);
}

TEST_F(MenuAnimation, TheBackdropTilesWrapAndTheCameraBobs) {
    engine::Transform* tiles[3];
    // The tiles are not handed to MenuBackground by pointer, so these names have to stay as they
    // are.
    const char* names[] = {"Terrain1", "Terrain2", "Terrain3"};
    for (int i = 0; i < 3; ++i) {
        tiles[i] = world.CreateObject(names[i])->transform();
        tiles[i]->SetEulerAngles({0, 90, 0}); // they run against their right axis
    }
    tiles[0]->SetPosition({0, 0, 0});
    // Uses the first tile's right axis, so the rotation in the loop must come first. Only two
    // tiles are placed here; the distance between them, 300, is the spacing that terrainDiff
    // reports.
    tiles[1]->SetPosition(-glm::normalize(tiles[0]->right()) * 300.0f);
    auto* bg = world.CreateObject("Background")->AddComponent<game::MenuBackground>();
    auto* cam = world.CreateObject("Camera")->AddComponent<game::MenuCameraBobber>();
    Built();
    EXPECT_NEAR(glm::length(bg->terrainDiff), 300, 1e-3f);
    // Ten seconds at 200 units a second: each tile runs out at the front and is put behind, so
    // the three always lie a tile apart within two lengths of where the first began.
    for (int step = 0; step < 1000; ++step) {
        // 1000 steps of 2 units make 2000 units, a little over two rounds of the 900-unit row, so
        // the wrap is crossed by each tile.
        bg->Scroll(0.01f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_LT(glm::length(tiles[i]->position() - bg->terrain1StartPos), 600.0f);
            for (int j = i + 1; j < 3; ++j)
                ASSERT_GT(glm::length(tiles[i]->position() - tiles[j]->position()), 299.0f) << step;
        }
    }
    // Built has already run a frame, so the timer is set back to give a known phase. The first
    // step still shows the middle height of 2.52, and the second shows the phase gained in half a
    // second, 0.5 × 1.4 = 0.7.
    cam->timer = 0;
    cam->Step(0.5f);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 2.52f);
    cam->Step(0.5f);
    EXPECT_NEAR(cam->transform()->position().y, 2.52f + std::sin(0.7f) * 0.1f, 1e-5f);
}

TEST_F(MenuAnimation, ACallByNameButtonCallsItsMethodOrIsHidden) {
    struct Target : engine::Component {
        int calls = 0;
        void Hit() { ++calls; }
    };
    // Ties the two names to the method. It has to happen before Built, because by the end of that
    // first frame a button whose name finds no method is already hidden.
    game::GUIButton::Register<Target>("Target", "Hit", &Target::Hit);
    auto* target = world.CreateObject("target")->AddComponent<Target>();
    auto make = [&](const char* name, const char* fn) {
        engine::GameObject* o = world.CreateObject(name);
        o->AddComponent<engine::Button>();
        auto* g = o->AddComponent<game::GUIButton>();
        g->instance = target->gameObject();
        g->className = "Target";
        g->functionName = fn;
        return o;
    };
    engine::GameObject* good = make("good", "Hit");
    engine::GameObject* bad = make("bad", "Miss");
    Built();
    EXPECT_TRUE(good->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(target->calls, 1);
    EXPECT_FALSE(bad->activeSelf()) << "a button that would do nothing is not shown";
}

} // namespace
