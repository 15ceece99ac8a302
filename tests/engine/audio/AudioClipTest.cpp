#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"

using namespace engine;

// Clips hold 16-bit samples: what goes in comes back within one step, what lies past full
// scale is held at it, and a pending clip published short or long keeps the length it promised.
TEST(AudioClip, SixteenBitSamplesKeepTheirValueClampAndKeepTheLengthPromised) {
    const float step = 1.0f / AudioClip::kFullScale;
    struct Case {
        float in, out;
    };
    const Case cases[] = {
        {0.0f, 0.0f},   {0.5f, 0.5f},   {-0.5f, -0.5f},   {0.95f, 0.95f}, {1e-5f, 0.0f},
        {1.0f, 1.0f},   {-1.0f, -1.0f}, {1.7f, 1.0f},     {-3.0f, -1.0f}, {0.25f * step, 0.0f},
    };
    std::vector<float> in;
    for (const Case& c : cases) in.push_back(c.in);
    AudioClip clip("table", 44100, in);
    ASSERT_EQ(clip.sampleCount(), static_cast<int>(in.size()));
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_NEAR(clip.Sample(static_cast<int>(i)), cases[i].out, step * 0.51f) << "in " << cases[i].in;
    EXPECT_EQ(clip.DecodedSamples().size(), in.size());

    struct Pending {
        int promised;
        size_t given;
    };
    for (const Pending p : {Pending{4, 2}, Pending{4, 9}, Pending{0, 3}}) {
        auto pending = AudioClip::Pending("later", 44100, p.promised);
        EXPECT_TRUE(pending->Samples().empty());
        pending->Publish(std::vector<float>(p.given, 0.5f));
        ASSERT_TRUE(pending->IsReady());
        ASSERT_EQ(pending->Samples().size(), static_cast<size_t>(p.promised));
        for (int i = 0; i < p.promised; ++i)
            EXPECT_NEAR(pending->Sample(i), static_cast<size_t>(i) < p.given ? 0.5f : 0.0f, step) << i;
        pending->Publish(std::vector<float>(p.given, -0.5f)); // once only
        if (p.promised > 0) {
            EXPECT_GT(pending->Sample(0), 0.0f);
        }
    }
}
