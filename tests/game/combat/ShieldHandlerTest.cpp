/*
 * Checks the life of a shield mode, from being picked to wearing off, together with its bubble and
 * its HUD panel. A test writes the mode and a request flag into the global plane state, and the
 * handler reacts on the next frame: it sets the duration, runs a timer, blinks the bubble near the
 * end and clears the mode. With a HUD, the panel's slide in delays the timer, and a changed mode
 * waits until the old panel is out. The timing checks follow from these steps and the 0.02 s
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/ShieldHandler.h"

using namespace combattest;
using game::Globals;
using game::ShieldGroup;
using game::ShieldHandler;
using game::ShieldMode;

namespace {

class ShieldHandlerTest : public CombatFixture {
  protected:
    // The bubble is a child of the plane under the name Shield and exists before the handler is
    // added, so it can be found from the start. There is no HUD unless a test calls AddPanels.
    void SetUp() override {
        CombatFixture::SetUp();
        GameObject* bubble = world.CreateObject("Shield", plane->transform());
        bubble->AddComponent<engine::MeshRenderer>();
        shields = plane->AddComponent<ShieldHandler>();
    }
    // Each mode gets a panel and a time bar, matched by name, with a different prefix for
    // power-ups and power-downs. The tests call this before their first frame, so the handler
    // meets a complete HUD.
    void AddPanels() {
        GameObject* hud = world.CreateObject("HUD");
        for (const char* n : {"Invulnerable", "AutoPilot", "Magnet", "DoubleScore"}) {
            world.CreateObject(std::string("panelPowerUp") + n, hud->transform());
            world.CreateObject(std::string("progPowerUp") + n, hud->transform());
        }
        for (const char* n : {"HalfScore", "Drunk", "Skull", "Repel"}) {
            world.CreateObject(std::string("panelPowerDown") + n, hud->transform());
            world.CreateObject(std::string("progPowerDown") + n, hud->transform());
        }
    }
    // Leaves the plane state as a collected power item does. Nothing else happens until the next
    // frame, so tests step the world before they look.
    void Pick(ShieldMode mode) {
        Globals::selectedPlane.shieldMode = mode;
        Globals::selectedPlane.shieldWearOffTimeToBeExtended = true;
    }
    // Seconds until the mode is gone, stepping 0.02 s frames.
    float TimeToWearOff(float limit = 60) {
        float t = 0;
        // The limit ends the loop if a mode fails to wear off; the result is then about 60, which
        // the callers' checks reject. Time is counted in whole frames, hence their tolerances of a
        // few hundredths.
        while (Globals::selectedPlane.shieldMode != ShieldMode::NoShield && t < limit) {
            world.Step(0.02f);
            t += 0.02f;
        }
        return t;
    }
    GameObject* Bubble() { return plane->transform()->Find("Shield")->gameObject(); }
    ShieldHandler* shields = nullptr;
};

TEST_F(ShieldHandlerTest, EachModeLastsItsTimeWithUpgrades) {
    struct Case {
        ShieldMode mode;
        int upgrades;
        float seconds;
    };
    // An upgrade is worth 1.5 s. Power-ups start at 10 s and grow: 2 upgrades give 13 and 8 give
    // 22. Power-downs start at 22 s and shrink: 1 gives 20.5, 4 give 16 and 8 give 10.
    const Case cases[] = {
        {ShieldMode::Invulnerable, 0, 10}, {ShieldMode::AutoPilot, 2, 13}, {ShieldMode::Magnet, 2, 13},
        {ShieldMode::DoubleScore, 8, 22},  {ShieldMode::HalfScore, 0, 22}, {ShieldMode::Drunk, 1, 20.5f},
        {ShieldMode::Skull, 8, 10},        {ShieldMode::Repel, 4, 16},
    };
    for (const Case& c : cases) {
        auto& s = Globals::playerStats;
        // All eight counters get the same value, so a case need not say which counter belongs to
        // its mode.
        s.powerUpInvulnerableUpgradeCount = s.powerUpAutoPilotUpgradeCount = s.powerUpMagnetUpgradeCount =
            s.powerUpDoubleScoreUpgradeCount = s.powerDownHalfScoreUpgradeCount =
                s.powerDownDrunkUpgradeCount = s.powerDownSkullUpgradeCount = s.powerDownRepelUpgradeCount =
                    c.upgrades;
        EXPECT_FLOAT_EQ(ShieldHandler::WearOffTimeFor(c.mode), c.seconds);
    }
}

TEST_F(ShieldHandlerTest, ModeRunsBlinksAndEndsWithoutHud) {
    world.Step(0.02f);
    EXPECT_FALSE(Bubble()->activeSelf());
    Pick(ShieldMode::Invulnerable);
    world.Step(0.02f);
    EXPECT_TRUE(Bubble()->activeSelf());
    EXPECT_FLOAT_EQ(Globals::selectedPlane.shieldWearOffTime, 10);
    // About 6.5 of 10 s have run, so more than 3 s are left and the blinking has not begun.
    Step(6.5f);
    EXPECT_FALSE(Globals::selectedPlane.isShieldWearingOff);
    Step(1);
    EXPECT_TRUE(Globals::selectedPlane.isShieldWearingOff); // last 3 s: the bubble blinks
    int toggles = 0;
    bool shown = Bubble()->activeSelf();
    // 50 frames are 1 s, which brings the clock to about 8.5 s and leaves the 1.5 s measured
    // below.
    for (int i = 0; i < 50; ++i) {
        world.Step(0.02f);
        // The comparison adds 1 for each frame on which the bubble changed.
        toggles += Bubble()->activeSelf() != shown;
        shown = Bubble()->activeSelf();
    }
    EXPECT_GE(toggles, 8);
    float rest = TimeToWearOff();
    EXPECT_NEAR(rest, 1.5f, 0.06f);
    world.Step(0.02f);
    EXPECT_FALSE(Bubble()->activeSelf());
    EXPECT_FALSE(Globals::selectedPlane.isShieldWearingOff);
}

TEST_F(ShieldHandlerTest, PanelSlidesInBeforeTheClockRunsAndItsBarEmptiesLinearly) {
    AddPanels();
    Globals::playerStats.powerUpMagnetUpgradeCount = 2;
    world.Step(0.02f);
    auto* group = shields->GroupFor(ShieldMode::Magnet);
    ASSERT_NE(group, nullptr);
    float left = shields->uiScreenLeft;
    // A panel out of use waits at 2.4 times the screen's left edge and rests at 1 times it when
    // shown, so a slide covers 1.4 times that distance.
    EXPECT_NEAR(group->panelTrans->localPosition().x, 2.4f * left, 1e-3f);
    Pick(ShieldMode::Magnet);
    world.Step(0.02f);
    EXPECT_EQ(shields->guiMode, game::ShieldGUIMode::MovingIn);
    // A slide takes 1.4 / 3, or about 0.47 s, so half a second is enough for the panel to arrive.
    Step(0.5f);
    EXPECT_EQ(shields->guiMode, game::ShieldGUIMode::Ready);
    EXPECT_NEAR(group->panelTrans->localPosition().x, left, 1e-3f);
    float timerAtRest = shields->shieldWearOffTimer;
    EXPECT_LT(timerAtRest, 0.1f); // the slide took no time off the mode
    Step(6.5f);
    // Two upgrades make the magnet last 13 s. The bar shows the share of time left, so after 6.5 s
    // it stands near 0.5.
    EXPECT_NEAR(group->barValue, (13 - shields->shieldWearOffTimer) / 13, 1e-4f);
    EXPECT_NEAR(group->barValue, 0.5f, 0.02f);
    float rest = TimeToWearOff();
    EXPECT_NEAR(shields->shieldWearOffTimer + 0.0f, 13, 0.05f);
    EXPECT_NEAR(rest, 6.5f, 0.06f);
    Step(0.6f);
    EXPECT_FALSE(group->panel->activeSelf()); // slid out and hidden
}

TEST_F(ShieldHandlerTest, TwoPicksInARow) {
    AddPanels();
    world.Step(0.02f);
    // The same mode again restarts its clock.
    Pick(ShieldMode::Invulnerable);
    Step(5);
    Pick(ShieldMode::Invulnerable);
    world.Step(0.02f);
    // Only the clock is restarted: the 5 s already used must not count against the second pick.
    EXPECT_LT(shields->shieldWearOffTimer, 0.05f);
    EXPECT_FALSE(Globals::selectedPlane.isShieldWearingOff);
    // A power-down while the power-up runs ends it at once; the new clock has the new duration.
    Pick(ShieldMode::Skull);
    world.Step(0.02f);
    EXPECT_EQ(Globals::selectedPlane.shieldMode, ShieldMode::Skull);
    EXPECT_FLOAT_EQ(Globals::selectedPlane.shieldWearOffTime, 22);
    EXPECT_EQ(shields->guiMode, game::ShieldGUIMode::MovingOut);
    // The skull already applies, but its panel has to wait here until the old one has slid out.
    EXPECT_NE(shields->pendingShieldGroup, nullptr);
    Step(1.0f); // out, then in
    EXPECT_EQ(shields->activeShieldGroup, shields->GroupFor(ShieldMode::Skull));
    float rest = TimeToWearOff();
    // The clock stands still during both slides, about 0.93 s together, so the skull lasts about
    // 22.93 s from the pick. One second of that has passed before the measurement.
    EXPECT_NEAR(rest + 1.0f, 22 + 2 * 1.4f / 3, 0.1f);
}

// A mode picked again while its own panel slides out (after it wore off, or after another mode
// took its place) slides its panel back in and runs with its time bar.
TEST_F(ShieldHandlerTest, AModePickedAgainWhileItsPanelSlidesOutGetsItsPanelBack) {
    struct Case {
        const char* what;
        int framesAfterWearOff; // -1: no wear-off, a power-down takes the mode's place first
    };
    // Twelve frames are 0.24 s, about half of the 0.47 s slide.
    const Case cases[] = {{"picked on the frame it wore off", 0},
                          {"picked as its panel starts out", 2},
                          {"picked halfway out", 12},
                          {"picked back from a power-down", -1}};
    AddPanels();
    world.Step(0.02f);
    ShieldGroup* magnet = shields->GroupFor(ShieldMode::Magnet);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pick(ShieldMode::Magnet);
        Step(1.0f);
        ASSERT_EQ(shields->activeShieldGroup, magnet);
        if (c.framesAfterWearOff >= 0) {
            TimeToWearOff();
            for (int i = 0; i < c.framesAfterWearOff; ++i) world.Step(0.02f);
        } else {
            Pick(ShieldMode::Drunk);
            // Short enough that the magnet's panel is still on its way out when the magnet is
            // picked again.
            Step(0.1f);
        }
        ASSERT_EQ(shields->guiMode, game::ShieldGUIMode::MovingOut);
        Pick(ShieldMode::Magnet);
        Step(1.5f); // out, then in again
        EXPECT_EQ(shields->activeShieldGroup, magnet);
        EXPECT_EQ(shields->guiMode, game::ShieldGUIMode::Ready);
        EXPECT_TRUE(magnet->panel->activeSelf());
        EXPECT_NEAR(magnet->panelTrans->localPosition().x, shields->uiScreenLeft, 1e-3f);
        // Sliding out and in takes at most 0.93 s of the 1.5 s, so the new 10 s clock has run for
        // roughly 0.6 to 0.8 s and the bar stands a little above 0.9. A bar still at 1 would mean
        // that it is not following the clock.
        EXPECT_GT(magnet->barValue, 0.9f);
        EXPECT_LT(magnet->barValue, 1.0f) << "the bar follows the clock";
        TimeToWearOff();
        // Lets the panel slide out completely, so the next case starts without an active group.
        Step(1.0f);
        EXPECT_EQ(shields->activeShieldGroup, nullptr);
    }
}

TEST_F(ShieldHandlerTest, DeathFreezesTheMode) {
    world.Step(0.02f);
    Pick(ShieldMode::Drunk);
    Step(2);
    float timer = shields->shieldWearOffTimer;
    Globals::selectedPlane.isAlive = false;
    // 30 s is longer than the 22 s a power-down lasts without upgrades, so the mode would have
    // ended had the clock gone on running.
    Step(30);
    EXPECT_EQ(Globals::selectedPlane.shieldMode, ShieldMode::Drunk);
    EXPECT_FLOAT_EQ(shields->shieldWearOffTimer, timer);
}

} // namespace
