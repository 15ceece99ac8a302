#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/EffectBatch.h"

using namespace engine;

namespace {
constexpr float kStep = 1.0f / 255.0f;
} // namespace

// A disc is an octagon that hugs the part of the disc that shows: what it leaves out adds less
// than half a step of an 8-bit channel, and it leaves out no more than that. The fade the shader
// works out from the vertex's scale and offset is the one the disc is cut by.
TEST(EffectBatch, DiscOctagonsCoverWhatShowsAndCarryTheirFade) {
    const Vector3 center(3, 4, 5), axisA(2, 0, 0), axisB(0, 0, 0.5f);
    for (float softness : {0.02f, 0.3f, 0.6f, 0.7f, 0.8f, 1.0f}) {
        SCOPED_TRACE(softness);
        const float reach = EffectBatch::DiscReach(softness);
        EXPECT_LE(reach, 1.0f);
        EXPECT_LT(EffectBatch::DiscAlpha(reach, softness), 0.5f * kStep);
        EXPECT_GE(EffectBatch::DiscAlpha(reach - 0.01f, softness), 0.5f * kStep) << "cut no deeper than it must";

        EffectBatch batch;
        batch.AddDisc(center, axisA, axisB, Color(1, 0.5f, 0.25f, 0.8f), softness);
        ASSERT_EQ(batch.Vertices().size(), static_cast<size_t>(EffectBatch::kDiscCorners));
        ASSERT_EQ(batch.TriangleCount(), EffectBatch::kDiscCorners - 2);
        for (uint32_t i : batch.Indices())
            EXPECT_LT(i, batch.Vertices().size());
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
            // The shader's t = r * scale + offset: 0 where the fade starts, 1 at the rim.
            const float soft = std::max(softness, 0.02f);
            EXPECT_NEAR((1 - soft) * v.shape[2] + v.shape[3], 0.0f, 1e-4f);
            EXPECT_NEAR(v.shape[2] + v.shape[3], 1.0f, 1e-4f);
        }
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
