/*
 * Steps small worlds at 60 frames a second and compares particles, trails and blob shadows with
 * values worked out by hand. Particles and trails change as the world steps, while the shadow's
 * footprint is asked for directly after each move of its object. The quality level is static and
 * scales the particle counts, so the fixture sets it to balanced before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        QualitySettings::SetQualityLevel(QualitySettings::kBalanced);
    }
    void TearDown() override { QualitySettings::SetQualityLevel(QualitySettings::kBalanced); }
    // Adding 0.5 rounds to the nearest whole frame, so 1.1 seconds is 66 steps even if the float
    // product falls just short of 66.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            world.Step(1.0f / 60);
    }
    World world;
};

TEST_F(Effects, ParticleCountsFollowBurstsRatesLifetimeAndQuality) {
    struct Case {
        int level;
        int burst;
        float rate;
        int maxParticles;
        int expectedAfterBurst;
    };
    const Case cases[] = {
        {QualitySettings::kBalanced, 20, 0, 64, 20},
        {QualitySettings::kFast, 20, 0, 64, 10},      // half the particles on the fast preset
        {QualitySettings::kBalanced, 100, 0, 30, 30}, // never past the pool
    };
    for (const auto& c : cases) {
        // The level is set before the system is made and played, so the burst is counted under it.
        QualitySettings::SetQualityLevel(c.level);
        World w;
        auto* ps = w.CreateObject("fx")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->looping = false;
        ps->duration = 0.2f;
        ps->emissionRate = c.rate;
        ps->maxParticles = c.maxParticles;
        ps->bursts = {{0, c.burst}};
        ps->lifetime = {0.5f, 0.5f};
        ps->Play();
        // No step has run yet: a burst at time 0 must be out by the time Play returns.
        EXPECT_EQ(ps->ParticleCount(), c.expectedAfterBurst) << "level " << c.level;
        // 40 frames are 0.67 seconds, past both the 0.2 second duration and the 0.5 second
        // lifetime, so neither emission nor particles remain.
        for (int i = 0; i < 40; ++i)
            w.Step(1.0f / 60);
        EXPECT_EQ(ps->ParticleCount(), 0) << "all died after their lifetime";
        EXPECT_FALSE(ps->IsAlive());
    }
    // A steady rate of 30 a second with one-second lives settles near 30 alive.
    QualitySettings::SetQualityLevel(QualitySettings::kBalanced);
    auto* smoke = world.CreateObject("smoke")->AddComponent<ParticleSystem>();
    smoke->emissionRate = 30;
    smoke->lifetime = {1, 1};
    smoke->maxParticles = 100;
    // Five seconds outlast the three that run before Stop, so the emission does not end by itself
    // during the count.
    smoke->duration = 5;
    Run(2);
    EXPECT_NEAR(smoke->ParticleCount(), 30, 2);
    const Particle* pool = smoke->Particles();
    Run(1);
    EXPECT_EQ(smoke->Particles(), pool) << "the pool is never reallocated while playing";
    smoke->Stop();
    // A little over one lifetime, so that even a particle born just before Stop has died.
    Run(1.1f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST_F(Effects, ParticlesFallColourAndGrowOverTheirLife) {
    auto* ps = world.CreateObject("sparks")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionRate = 0;
    ps->startSpeed = {0, 0};
    ps->gravity = {0, -10, 0};
    ps->lifetime = {2, 2};
    ps->startSize = {1, 1};
    ps->endSizeFactor = 3;
    ps->startColor = Color(1, 0, 0, 1);
    ps->midColor = Color(0, 1, 0, 1);
    ps->endColor = Color(0, 0, 1, 0);
    ps->midPoint = 0.5f;
    // With the rate at 0 this is the only particle, so it is the one at index 0 below.
    ps->Emit(1);
    Run(1);
    const Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.position.y, -5, 0.3f); // half g t squared
    // One second is half of the two-second life, so the size is halfway from 1 to 3.
    EXPECT_NEAR(ps->SizeAt(p), 2, 0.05f);
    Color mid = ps->ColorAt(0.5f), end = ps->ColorAt(1);
    EXPECT_NEAR(mid.g, 1, 1e-5f);
    EXPECT_NEAR(end.a, 0, 1e-5f);
    // A quarter of the life is halfway to the midpoint at 0.5, so red has gone halfway from 1 to
    // 0.
    EXPECT_NEAR(ps->ColorAt(0.25f).r, 0.5f, 1e-5f);
}

TEST_F(Effects, TrailsKeepRecentPointsInAFixedRing) {
    GameObject* plane = world.CreateObject("plane");
    auto* trail = plane->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 1;
    trail->maxPoints = 8;
    // Each move of 2 units exceeds the least distance of 1, so every frame can add a point. The
    // last stands at 29 x 2 = 58 and the oldest of eight at 58 - 7 x 2 = 44. Those eight span
    // about 0.12 seconds, well within the 0.5 second limit, so it is the ring's size that drops
    // the older ones.
    for (int i = 0; i < 30; ++i) {
        plane->transform()->SetPosition({0, 0, static_cast<float>(i) * 2});
        world.Step(1.0f / 60);
    }
    EXPECT_EQ(trail->PointCount(), 8) << "full ring";
    EXPECT_NEAR(trail->Point(7).position.z, 58, 1e-4f) << "newest last";
    EXPECT_NEAR(trail->Point(0).position.z, 44, 1e-4f);
    Run(0.6f); // standing still: the points age out
    EXPECT_LE(trail->PointCount(), 1);
}

TEST_F(Effects, BlobShadowFadesAndGrowsWithHeight) {
    GameObject* plane = world.CreateObject("plane");
    auto* shadow = plane->AddComponent<BlobShadow>();
    shadow->groundHeight = 2;
    shadow->radius = 1;
    shadow->fadeHeight = 20;
    Vector3 c, ax, az;
    float lowAlpha = 0, highAlpha = 0;
    plane->transform()->SetPosition({3, 4, 5});
    ASSERT_TRUE(shadow->Footprint(c, ax, az, lowAlpha));
    // The shadow lies just above the ground height of 2, whatever the plane's own height; x still
    // follows the plane.
    EXPECT_NEAR(c.y, 2.05f, 1e-4f);
    EXPECT_NEAR(c.x, 3, 1e-5f);
    float lowSize = glm::length(ax);
    plane->transform()->SetPosition({3, 15, 5});
    ASSERT_TRUE(shadow->Footprint(c, ax, az, highAlpha));
    EXPECT_LT(highAlpha, lowAlpha);
    EXPECT_GT(glm::length(ax), lowSize);
    // 38 units above the ground, past the fade height of 20; the two earlier positions were 2 and
    // 13 above it.
    plane->transform()->SetPosition({3, 40, 5});
    EXPECT_FALSE(shadow->Footprint(c, ax, az, highAlpha)) << "too high: no shadow";
}

} // namespace
