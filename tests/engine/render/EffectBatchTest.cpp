#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/EffectBatch.h"

using namespace engine;

namespace {
constexpr float kStep = 1.0f / 255.0f;
} // namespace

// A disc is an octagon that hugs the part of the disc that shows at its own alpha: what it leaves
// out adds less than half a step of an 8-bit channel, and it leaves out no more than that, so a
// faint puff's octagon is smaller. Every corner carries the fade curve the shader works the
// disc's fade out with.
TEST(EffectBatch, DiscOctagonsCoverWhatShowsAndCarryTheirFade) {
    const Vector3 center(3, 4, 5), axisA(2, 0, 0), axisB(0, 0, 0.5f);
    for (float strength : {1.0f, 0.3f, 0.05f}) {
        SCOPED_TRACE(strength);
        float wider = 0;
        for (float softness : {1.0f, 0.8f, 0.7f, 0.6f}) {
            const float reach = EffectBatch::DiscReach(softness, strength);
            EXPECT_LT(EffectBatch::SmoothFade(reach, softness) * strength, 0.5f * kStep);
            EXPECT_GE(EffectBatch::SmoothFade(reach - 0.01f, softness) * strength, 0.5f * kStep)
                << "cut no deeper than it must";
            EXPECT_GE(reach, wider) << "a sharper rim reaches farther out";
            wider = reach;
        }
        EXPECT_LE(EffectBatch::DiscReach(0.8f, strength), 1.0f);
        if (strength < 1) {
            EXPECT_LT(EffectBatch::DiscReach(0.8f, strength), EffectBatch::DiscReach(0.8f, 1));
        }
    }
    for (float softness : {0.6f, 0.7f, 0.8f, 1.0f}) {
        SCOPED_TRACE(softness);
        const float reach = EffectBatch::DiscReach(softness, 0.8f);

        EffectBatch batch;
        batch.AddDisc(center, axisA, axisB, Color(1, 0.5f, 0.25f, 0.8f), softness);
        ASSERT_EQ(batch.Vertices().size(), static_cast<size_t>(EffectBatch::kDiscCorners));
        ASSERT_EQ(batch.TriangleCount(), EffectBatch::kDiscCorners - 2);
        for (uint32_t i : batch.Indices())
            EXPECT_LT(i, batch.Vertices().size());
        const float* curve = EffectBatch::FadeCurve(softness);
        for (size_t i = 0; i < batch.Vertices().size(); ++i) {
            const EffectBatch::Vertex& v = batch.Vertices()[i];
            const float u = v.shape[0], w = v.shape[1];
            // Each side's middle, between this corner and the next, lies on the reach.
            const EffectBatch::Vertex& n = batch.Vertices()[(i + 1) % batch.Vertices().size()];
            EXPECT_NEAR(std::hypot((u + n.shape[0]) / 2, (w + n.shape[1]) / 2), reach, 1e-4f);
            const Vector3 expected = center + axisA * u + axisB * w;
            EXPECT_NEAR(v.position[0], expected.x, 1e-4f);
            EXPECT_NEAR(v.position[1], expected.y, 1e-4f);
            EXPECT_NEAR(v.position[2], expected.z, 1e-4f);
            EXPECT_EQ(v.color[3], 204);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(v.fade[k], curve[k]);
        }
    }
}

// The shader's fade is a polynomial in r squared with no clamp: out to the octagon's corners it
// must stay within a few steps of 255 of the smooth step it stands in for, and be full at the
// centre. A softness below the floor gets the floor's curve, not a broken one.
TEST(EffectBatch, FadeCurvesFollowTheSmoothStepTheyStandFor) {
    struct Case {
        float softness, drawnAs, worstSteps;
    };
    const Case cases[] = {{0.6f, 0.6f, 7}, {0.7f, 0.7f, 3.5f}, {0.8f, 0.8f, 4.5f}, {0.9f, 0.9f, 5},
                          {1.0f, 1.0f, 1.5f}, {0.02f, 0.6f, 7}, {0.3f, 0.6f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.softness);
        EXPECT_EQ(EffectBatch::FadeCurve(c.softness)[0], EffectBatch::FadeCurve(c.drawnAs)[0]);
        EXPECT_FLOAT_EQ(EffectBatch::DiscAlpha(0, c.softness), 1.0f);
        const float corner = EffectBatch::DiscReach(c.softness) / std::cos(3.14159265f / EffectBatch::kDiscCorners);
        float worst = 0;
        for (int i = 0; i <= 400; ++i) {
            const float r = corner * static_cast<float>(i) / 400;
            worst = std::max(worst, std::fabs(EffectBatch::DiscAlpha(r, c.softness) - EffectBatch::SmoothFade(r, c.drawnAs)));
        }
        EXPECT_LE(worst, c.worstSteps * kStep);
    }
}

TEST(EffectBatch, RibbonsFadeAcrossOnlyAndBatchesAppendInOrder) {
    EffectBatch batch;
    const Vector3 q[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    batch.AddDisc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Color::White(), 0.8f);
    batch.AddRibbon(q, Color::White(), 0.6f);
    ASSERT_EQ(batch.Vertices().size(), static_cast<size_t>(EffectBatch::kDiscCorners + 4));
    ASSERT_EQ(batch.TriangleCount(), EffectBatch::kDiscCorners - 2 + 2);
    for (size_t i = EffectBatch::kDiscCorners; i < batch.Vertices().size(); ++i) {
        EXPECT_EQ(batch.Vertices()[i].shape[0], 0.0f); // the fade runs across the band alone
        EXPECT_EQ(std::fabs(batch.Vertices()[i].shape[1]), 1.0f);
    }
    for (size_t k = batch.Indices().size() - 6; k < batch.Indices().size(); ++k)
        EXPECT_GE(batch.Indices()[k], static_cast<uint32_t>(EffectBatch::kDiscCorners));
    batch.Clear();
    EXPECT_TRUE(batch.Empty());
    EXPECT_TRUE(batch.Vertices().empty());
}
