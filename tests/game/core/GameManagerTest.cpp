#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"

using game::GameManager;
using game::Globals;
using game::GraphicsQuality;
using game::ShieldMode;

namespace {

constexpr float kFrame = 0.02f;

// A run controller in a world of its own: a camera, and a plane template with a blob shadow and
// two trails whose flight model stands still, so the test sets its speed.
class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        savedFog = engine::RenderSettings::fogColor;
        Globals::graphicsQuality = GraphicsQuality::Medium;
        Globals::selectedPlane = game::SelectedPlane{};
        Globals::playerStats = game::PlayerStats{};
        Globals::gameStats = game::GameStats{};
    }
    void TearDown() override {
        world.reset();
        Globals::graphicsQuality = GraphicsQuality::Medium;
        Globals::gameStats = game::GameStats{};
        Globals::selectedPlane = game::SelectedPlane{};
        Globals::gameState = game::GameState::Playing;
        engine::RenderSettings::fogColor = savedFog;
        engine::Time::Reset();
    }

    void StartRun(int difficulty = 0) {
        world.reset();
        engine::Time::Reset();
        Globals::gameStats.selectedDifficulty = difficulty;
        world = std::make_unique<engine::World>();
        world->RegisterPrefab("Airplane0", [](engine::World& w) {
            engine::GameObject* plane = w.CreateObject("Airplane0");
            plane->tag = "Plane0";
            plane->AddComponent<engine::BlobShadow>();
            w.CreateObject("Trail1", plane->transform());
            w.CreateObject("Trail2", plane->transform());
            plane->AddComponent<game::PlaneMover>()->SetEnabled(false);
            return plane;
        });
        world->BeginBuild();
        camera = world->CreateObject("Main Camera")->AddComponent<engine::Camera>();
        run = world->CreateObject("Game Manager")->AddComponent<GameManager>();
        world->EndBuild();
        Step(1);
        ASSERT_NE(run->planeMover, nullptr);
        run->planeMover->speed = 0;
        run->additionalScore = 0; // the first frame flew at the flight model's start speed
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    void Seconds(float s) { Step(static_cast<int>(s / kFrame + 0.5f)); }

    std::unique_ptr<engine::World> world;
    engine::Camera* camera = nullptr;
    GameManager* run = nullptr;
    engine::Color savedFog;
};

// Flying score by speed and time, pick-ups by the run's totals, both by the difficulty and the
// multiplier; the double and half score modes touch only the flying part.
TEST_F(GameManagerTest, ScoreForFlyingAndForPickUps) {
    struct Case {
        const char* what;
        int difficulty, multiplier;
        bool booster;
        ShieldMode mode;
        float speed;
        int coins, gems, bosses;
        float score;
    };
    const Case cases[] = {
        {"one second at speed 50, coeff 6", 0, 10, false, ShieldMode::NoShield, 50, 0, 0, 0, 6},
        {"coin, gem, boss at coeff 24", 1, 10, true, ShieldMode::NoShield, 0, 1, 1, 1, 24 + 480 + 3600},
        {"double score doubles only the flying", 0, 10, false, ShieldMode::DoubleScore, 100, 2, 0, 0, 24 + 12},
        {"half score halves only the flying", 3, 10, false, ShieldMode::HalfScore, 50, 0, 1, 0, 40 + 1600},
        {"a higher rank's multiplier", 2, 30, false, ShieldMode::NoShield, 50, 3, 0, 0, 120 + 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRun(c.difficulty);
        Globals::playerStats.scoreMultiplier = c.multiplier;
        Globals::gameStats.startedWithScoreBooster = c.booster;
        Globals::selectedPlane.shieldMode = c.mode;
        Globals::gameStats.pickedCoin = c.coins;
        Globals::gameStats.pickedGem = c.gems;
        Globals::gameStats.killedBossCount = c.bosses;
        run->planeMover->speed = c.speed;
        Seconds(1);
        EXPECT_NEAR(Globals::gameStats.score, c.score, c.score * 2e-3f);
    }
}

// No score while paused or dead; the pick-up part follows the totals at once.
TEST_F(GameManagerTest, ScoreStandsStillUnlessPlaying) {
    StartRun(0);
    run->planeMover->speed = 50;
    Seconds(1);
    const float flown = Globals::gameStats.score;
    Globals::gameState = game::GameState::Paused;
    Seconds(1);
    EXPECT_FLOAT_EQ(Globals::gameStats.score, flown);
    Globals::gameState = game::GameState::Playing;
    Globals::gameStats.pickedCoin = 5;
    Step(1);
    EXPECT_NEAR(Globals::gameStats.score, flown + 6 * 5 + 6 * kFrame, 1e-3f);
    Globals::selectedPlane.isAlive = false;
    const float atDeath = Globals::gameStats.score;
    Seconds(1);
    EXPECT_FLOAT_EQ(Globals::gameStats.score, atDeath);
}

// The difficulty starts at 0, 12, 24 or 36 and rises by one every 10 s of run time, also while
// the plane is dead and the game-over panel is up.
TEST_F(GameManagerTest, DifficultyStepsEveryTenSecondsInEveryState) {
    struct Case {
        int difficulty, start;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 12}, Case{2, 24}, Case{3, 36}}) {
        StartRun(c.difficulty);
        EXPECT_EQ(Globals::gameStats.difficulty, c.start);
        Seconds(9.9f);
        EXPECT_EQ(Globals::gameStats.difficulty, c.start) << c.difficulty;
        Seconds(0.2f);
        EXPECT_EQ(Globals::gameStats.difficulty, c.start + 1) << c.difficulty;
        Globals::selectedPlane.isAlive = false;
        Seconds(15);
        EXPECT_EQ(Globals::gameState, game::GameState::Over);
        EXPECT_EQ(Globals::gameStats.difficulty, c.start + 2) << c.difficulty;
    }
}

// The death sequence: the immediate explosions (the biggest, both sides and the first big one; none
// for an empty tank, only the biggest at Low),
// then the delayed ones at 0.3 s (every 5.3 s), 0.5 s (every 7.5 s) and once at 2 s.
TEST_F(GameManagerTest, DeathPlaysItsExplosionsOnTheirTimers) {
    struct Moment {
        float at; // seconds after the first dead frame
        int explosions;
    };
    struct Case {
        const char* what;
        GraphicsQuality quality;
        float fuel;
        Moment moments[7];
    };
    const Case cases[] = {
        {"shot down", GraphicsQuality::Medium, 50,
         {{0, 4}, {0.25f, 4}, {0.4f, 5}, {0.6f, 6}, {2.1f, 7}, {5.7f, 8}, {8.1f, 9}}},
        {"out of fuel", GraphicsQuality::Medium, 0.05f,
         {{0, 0}, {0.25f, 0}, {0.4f, 1}, {0.6f, 2}, {2.1f, 3}, {5.7f, 4}, {8.1f, 5}}},
        {"shot down at Low", GraphicsQuality::Low, 50,
         {{0, 1}, {0.25f, 1}, {0.4f, 1}, {0.6f, 1}, {2.1f, 2}, {5.7f, 2}, {8.1f, 2}}},
        {"out of fuel at Low", GraphicsQuality::Low, 0.05f,
         {{0, 0}, {0.25f, 0}, {0.4f, 0}, {0.6f, 0}, {2.1f, 1}, {5.7f, 1}, {8.1f, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::graphicsQuality = c.quality;
        StartRun();
        Globals::selectedPlane.currentFuel = c.fuel;
        Globals::selectedPlane.isAlive = false;
        Step(1);
        EXPECT_EQ(run->DeathCount(), 1);
        EXPECT_EQ(Globals::gameState, game::GameState::Over);
        float elapsed = kFrame;
        for (const Moment& m : c.moments) {
            if (m.at > elapsed) Seconds(m.at - elapsed);
            elapsed = m.at > elapsed ? m.at : elapsed;
            EXPECT_EQ(run->ExplosionCount(), m.explosions) << "at " << m.at << " s";
        }
        EXPECT_EQ(run->DeathCount(), 1) << "one death, however long it lasts";
    }
}

// A revive keeps the timers where they stood: the second death plays its immediate explosions,
// and the biggest delayed one never comes again.
TEST_F(GameManagerTest, ASecondDeathAfterAReviveRepeatsTheSequence) {
    StartRun();
    Globals::selectedPlane.isAlive = false;
    Seconds(3);
    EXPECT_EQ(run->ExplosionCount(), 7);
    const float big1 = run->explosionBig1Timer, big2 = run->explosionBig2Timer;
    Globals::selectedPlane.isAlive = true;
    Globals::gameState = game::GameState::Playing;
    Seconds(10);
    EXPECT_FLOAT_EQ(run->explosionBig1Timer, big1);
    EXPECT_FLOAT_EQ(run->explosionBig2Timer, big2);
    Globals::selectedPlane.isAlive = false;
    Step(1);
    EXPECT_EQ(run->DeathCount(), 2);
    EXPECT_EQ(run->ExplosionCount(), 11);
    Seconds(20);
    EXPECT_LT(run->explosionBiggestTimer, -9000) << "the biggest delayed explosion came once";
}

// At Low the plane has no blob shadow and no trails, and the main camera clears to a plain colour
// (the fog's, so the horizon shows no seam) instead of drawing the sky.
TEST_F(GameManagerTest, LowGraphicsDropsTheShadowTheTrailsAndTheSky) {
    engine::RenderSettings::fogColor = engine::Color::Hex(0xd6e6ee);
    for (GraphicsQuality quality : {GraphicsQuality::High, GraphicsQuality::Medium, GraphicsQuality::Low}) {
        const bool low = quality == GraphicsQuality::Low;
        SCOPED_TRACE(static_cast<int>(quality));
        Globals::graphicsQuality = quality;
        StartRun();
        ASSERT_NE(run->plane, nullptr);
        EXPECT_EQ(run->plane->GetComponent<engine::BlobShadow>()->isActiveAndEnabled(), !low);
        for (const char* trail : {"Trail1", "Trail2"})
            EXPECT_EQ(run->plane->transform()->Find(trail)->gameObject()->activeSelf(), !low) << trail;
        EXPECT_EQ(engine::Camera::main(), camera);
        EXPECT_EQ(camera->clearFlags,
                  low ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox);
        if (low) {
            EXPECT_EQ(camera->backgroundColor.r, engine::RenderSettings::fogColor.r);
            EXPECT_EQ(camera->backgroundColor.b, engine::RenderSettings::fogColor.b);
        }
    }
}

} // namespace
