/*
 * Plays real runs and checks the effects around the plane: the blasts after a death, the nitro and
 * speed streaks, the blasts on a hit and the fires on the damaged sides. Each case sets the
 * graphics quality before starting its run, then changes the global plane and steps frames. Blasts
 * are counted as differences from a reading taken just before, since the counters may already hold
 * earlier ones. The last test checks the fire formulas alone, without a run.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/Effects.h"
#include "game/hud/PresentationTally.h"
#include "game/hud/RunFixture.h"

using game::Effects;
using game::Globals;
using game::GraphicsQuality;

namespace {

constexpr int kSecond = 60; // frames

class EffectsTest : public hudtest::RunFixture {
protected:
    void TearDown() override {
        // The quality is global and would carry over into later tests, so it is put back before
        // the run is taken down.
        Globals::graphicsQuality = GraphicsQuality::Medium;
        RunFixture::TearDown();
    }
    Effects* effects() { return session->World().FindObjectOfType<Effects>(); }
    game::GameManager* game() { return session->World().FindObjectOfType<game::GameManager>(); }
};

// The death's blasts at their times: at once (not for an empty tank), then big 1 at 0.3 s and
// again 5.3 s later, big 2 at 0.5 s and again 7.5 s later, the biggest once more at 2 s; Low
// graphics keeps only the biggest.
TEST_F(EffectsTest, DeathExplosionsPlayAtTheirTimes) {
    struct Case {
        const char* name;
        GraphicsQuality quality;
        bool emptyTank;
        int atOnce;      // blasts on the first dead frame
        // The counts add up from the moment of death. A crash on Medium starts with 4, then gains
        // one each at 0.3, 0.5, 2, 5.6 and 8 s, which gives 5, 6, 7, 8 and 9. An empty tank has
        // the same later blasts without the first 4.
        int schedule[6]; // blasts counted by 0.2, 0.4, 0.6, 2.1, 5.7 and 8.1 s
        bool burning;
    };
    const Case cases[] = {
        {"crash", GraphicsQuality::Medium, false, 4, {4, 5, 6, 7, 8, 9}, true},
        {"empty tank", GraphicsQuality::Medium, true, 0, {0, 1, 2, 3, 4, 5}, false},
        {"crash on Low", GraphicsQuality::Low, false, 1, {1, 1, 1, 2, 2, 2}, false},
    };
    // Each time lies 0.1 s, or six frames, away from the nearest blast, so a frame lost to
    // rounding does not change the count.
    const float times[] = {0.2f, 0.4f, 0.6f, 2.1f, 5.7f, 8.1f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::graphicsQuality = c.quality;
        StartRun();
        game::SelectedPlane& plane = Globals::selectedPlane;
        // Dropping one unit more than is left empties the tank and ends the flight that way.
        // Clearing isAlive with fuel still aboard counts as a crash, which is what brings the
        // blasts at once and the fire.
        if (c.emptyTank) plane.DropFuel(plane.currentFuel + 1);
        else plane.isAlive = false;
        const int before = game()->ExplosionCount();
        Frames(1);
        EXPECT_EQ(game()->ExplosionCount() - before, c.atOnce);
        EXPECT_EQ(effects()->IsBurning(), c.burning) << "the wreck burns";
        // One dead frame has already been stepped above, so the clock starts there and not at 0.
        float t = 1.0f / kSecond;
        for (size_t i = 0; i < std::size(times); ++i) {
            Frames(static_cast<int>((times[i] - t) * kSecond));
            t = times[i];
            EXPECT_EQ(game()->ExplosionCount() - before, c.schedule[i]) << "by " << times[i] << " s";
        }
    }
}

// Low graphics: no nitro, no speed streaks and no hit explosions, yet the side fires burn.
TEST_F(EffectsTest, LowGraphicsDropsNitroStreaksAndHitBlasts) {
    struct Case {
        GraphicsQuality quality;
        bool nitro, streaks, hitBlast;
    };
    for (const Case& c : {Case{GraphicsQuality::Medium, true, true, true}, Case{GraphicsQuality::Low, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        Globals::graphicsQuality = c.quality;
        StartRun();
        game::SelectedPlane& plane = Globals::selectedPlane;
        plane.shieldMode = game::ShieldMode::AutoPilot; // fast, and on the nitro
        Frames(kSecond);
        EXPECT_EQ(effects()->IsNitroPlaying(), c.nitro);
        EXPECT_EQ(effects()->IsSpeedStreaming(), c.streaks);
        const int64_t blasts = game::PresentationTally::explosionsPlayed;
        effects()->ExplodeLeft();
        effects()->ExplodeRight();
        EXPECT_EQ(game::PresentationTally::explosionsPlayed - blasts, c.hitBlast ? 2 : 0);
        // The object may be missing altogether when hit blasts are off, so the pointer is tested
        // before it is asked whether it is active.
        EXPECT_EQ(effects()->explosion1 && effects()->explosion1->activeSelf(), c.hitBlast);
        // The fire level is the damage as a share of the maximum health, times 60: a tenth gives
        // 6.
        plane.damageLeft = plane.maxHealth / 10; // d = 6
        Frames(2);
        ASSERT_NE(effects()->fire1Emission, nullptr);
        EXPECT_TRUE(effects()->fire1Emission->IsPlaying()) << "the left side burns";
        EXPECT_FALSE(effects()->fire2Emission->IsPlaying()) << "the right side took nothing";
        // The rate is level x quality coefficient x flight rate, so 6 x 0.4 = 2.4 times the flight
        // rate on Medium and 6 x 0.15 = 0.9 times on Low. The run may be in a bend by now, so the
        // flight rate is picked from the mover's present state.
        EXPECT_NEAR(effects()->fire1Emission->emissionRate, 6 * Effects::EmissionRateCoeff(c.quality) *
                                                               (effects()->planeMover->horizontalMoveDirection ==
                                                                        game::HorizontalMoveDirection::None
                                                                    ? Effects::kStraightFireRate
                                                                    : Effects::kTurningRate),
                    1e-3f);
    }
}

TEST(EffectsRules, FireLevelAndRates) {
    EXPECT_FLOAT_EQ(Effects::EmissionRateCoeff(GraphicsQuality::High), 0.65f);
    EXPECT_FLOAT_EQ(Effects::EmissionRateCoeff(GraphicsQuality::Medium), 0.4f);
    EXPECT_FLOAT_EQ(Effects::EmissionRateCoeff(GraphicsQuality::Low), 0.15f);
    // 0.01 × max health / 60 of damage is the last that shows no fire.
    EXPECT_LE(Effects::FireLevel(0.01f * 120 / 60, 120), Effects::kNoFireBelow + 1e-6f);
    // With 120 health, 0.02 damage gives a level of 0.02 x 60 / 120 = 0.01, right on the
    // threshold, while 0.022 gives 0.011 and lights the fire.
    EXPECT_GT(Effects::FireLevel(0.011f * 120 / 60, 120), Effects::kNoFireBelow);
    EXPECT_FLOAT_EQ(Effects::FireLevel(5, 0), 0) << "no health to measure against";
}

} // namespace
