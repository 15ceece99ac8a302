/*
 * Synthesizes the sound recipes and measures the samples for loudness, peak, length and the way
 * they begin and end. The shared bank is tested separately: effects must be ready at once, while
 * music is measured only after the wait for completion. The first and last tests synthesize
 * directly and take no clips from the bank.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/audio/SoundBank.h"
#include "content/audio/SoundNames.h"
#include "content/audio/SoundRecipes.h"

using namespace content;

namespace {
constexpr float kRmsFloor = 0.02f;   // clearly audible
constexpr float kClipCeiling = 0.95f; // headroom left for the mix
constexpr float kNearZero = 0.03f;
constexpr float kEdgeSilence = 0.002f;

// Root mean square: {0.3, -0.4} gives sqrt(0.25 / 2), about 0.35. An empty vector would divide by
// zero, so the caller checks for that first.
float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}
} // namespace

TEST(SoundBank, EveryRecipeMakesAnAudibleCleanClipOfItsLength) {
    std::set<std::string> names;
    for (const SoundRecipe& recipe : AllSoundRecipes()) {
        SCOPED_TRACE(recipe.name);
        EXPECT_TRUE(names.insert(recipe.name).second) << "duplicate name";
        auto clip = SoundBank::Synthesize(recipe);
        ASSERT_TRUE(clip);
        const std::vector<float> s = clip->DecodedSamples();
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(clip->frequency(), 44100);
        // The tolerance is one sample, which leaves room for rounding the length to whole samples.
        EXPECT_NEAR(clip->length(), recipe.seconds, 1.0f / 44100.0f);
        EXPECT_GT(Rms(s), kRmsFloor);
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::fabs(x));
        EXPECT_LE(peak, kClipCeiling);
        if (recipe.loop) {
            // The join: both ends near zero, and the step across it no bigger than the
            // steepest step inside the loop.
            EXPECT_LT(std::fabs(s.front()), kNearZero);
            EXPECT_LT(std::fabs(s.back()), kNearZero);
            // For {0.01, 0.2, 0.1, -0.02} the steepest inner step is 0.19 and the join steps 0.03,
            // so it passes.
            float steepest = 0;
            for (size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::fabs(s[i] - s[i - 1]));
            EXPECT_LE(std::fabs(s.front() - s.back()), steepest);
        } else {
            EXPECT_LT(std::fabs(s.front()), kEdgeSilence);
            EXPECT_LT(std::fabs(s.back()), kEdgeSilence);
        }
    }
}

TEST(SoundBank, MakesEachClipOnceAndFindsThemByName) {
    SoundBank::StartPreparing();
    SoundBank& bank = SoundBank::Instance();
    EXPECT_EQ(&bank, &SoundBank::Instance());
    EXPECT_EQ(bank.ClipCount(), static_cast<int>(AllSoundRecipes().size()));
    auto coin = bank.Get(sound::kCoinPick);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin.get(), bank.Get(sound::kCoinPick).get()); // shared, not remade
    // Effects are ready at once; music may still be drawing, with its final length already.
    EXPECT_TRUE(bank.Get(sound::kAirplaneEngine)->IsReady());
    auto menu = bank.Get(sound::kMenuMusic);
    ASSERT_TRUE(menu);
    // Takes the first music recipe to be the menu's; putting another in front of it breaks this
    // check.
    EXPECT_NEAR(menu->length(), MusicRecipes().front().seconds, 1e-3f);
    bank.WaitUntilComplete();
    EXPECT_TRUE(bank.IsComplete());
    // The pointer taken before the wait must itself become ready, without a second lookup.
    EXPECT_TRUE(menu->IsReady());
    float peak = 0;
    for (float x : menu->DecodedSamples()) peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.5f);
    EXPECT_FALSE(bank.Get("NoSuchSound"));
}

TEST(SoundBank, SynthesisIsTheSameEveryTime) {
    const SoundRecipe& recipe = LoopRecipes().front();
    EXPECT_EQ(SoundBank::Synthesize(recipe)->Samples(), SoundBank::Synthesize(recipe)->Samples());
}
