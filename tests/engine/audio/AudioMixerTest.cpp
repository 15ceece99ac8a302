/*
 * Plays generated sine clips through an AudioMixer and measures the samples it renders. Two things
 * move separately: Render produces sound, while AdvanceClock moves the time that IsPlaying answers
 * from, so tests that need both to agree advance both. A voice is acquired first, then played,
 * changed through Apply, and stopped or released by its index. Gain changes, stops and pauses fade
 * over a short time, so many tests render past the fade before they measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {
// Clips and mixers share this rate, so at pitch 1 one clip sample lasts one output frame.
constexpr int kRate = 44100;

// Each call makes a new clip object, even for equal arguments. That matters where the mixer limits
// copies of one clip.
std::shared_ptr<const AudioClip> SineClip(int samples, float hz = 440.0f, float amp = 0.5f) {
    std::vector<float> s(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) s[i] = amp * std::sin(6.2831853f * hz * i / kRate);
    return std::make_shared<const AudioClip>("sine", kRate, std::move(s));
}

// Renders `frames` and returns the left channel.
std::vector<float> Render(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    m.Render(out.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[i] = out[2 * i];
    return left;
}

// Level over the half-open range from..to. The divisor is at least 1, so an empty range gives 0
// instead of dividing by zero.
float Rms(const std::vector<float>& v, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += v[i] * v[i];
    return static_cast<float>(std::sqrt(sum / std::max(1, to - from)));
}

// Index of the last sample above 0.001, or -1 if there is none. The small threshold ignores the
// near-silent end of a sine or fade.
int LastAudible(const std::vector<float>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i)
        if (std::fabs(v[i]) > 1e-3f) return i;
    return -1;
}
} // namespace

TEST(AudioMixer, PitchResamplesSoTheClipLastsLengthOverPitch) {
    struct Case {
        float pitch;
        // The clip's 4410 samples divided by the pitch: at 1.8 that is 2450 frames.
        int expectedFrames;
    } cases[] = {{1.0f, 4410}, {2.0f, 2205}, {0.5f, 8820}, {1.8f, 2450}};
    for (const Case& c : cases) {
        AudioMixer m(kRate);
        int v = m.AcquireVoice();
        m.Play(v, SineClip(4410), VoiceSettings{1.0f, c.pitch, 0.0f, false});
        std::vector<float> out = Render(m, 12000);
        EXPECT_NEAR(LastAudible(out), c.expectedFrames, 30) << "pitch " << c.pitch;
        // The clock that answers isPlaying agrees with what is heard.
        m.Play(v, SineClip(4410), VoiceSettings{1.0f, c.pitch, 0.0f, false});
        // The clip lasts 0.1 s at pitch 1. The clock stops 5 ms short of the scaled end, then
        // moves 10 ms to stand 5 ms past it.
        m.AdvanceClock(0.1f / c.pitch - 0.005f);
        EXPECT_TRUE(m.IsPlaying(v));
        m.AdvanceClock(0.01f);
        EXPECT_FALSE(m.IsPlaying(v));
    }
}

TEST(AudioMixer, PitchChangesWhilePlayingAreHeard) {
    AudioMixer m(kRate);
    int v = m.AcquireVoice();
    m.Play(v, SineClip(kRate, 1000.0f), VoiceSettings{1.0f, 1.0f, 0.0f, true});
    auto crossings = [&](float pitch) {
        m.Apply(v, VoiceSettings{1.0f, pitch, 0.0f, true});
        std::vector<float> out = Render(m, kRate / 10);
        int n = 0;
        // Counts sign changes, two per cycle. 1000 Hz over a tenth of a second is 100 cycles, so
        // 200 crossings; pitch 1.5 makes it 300.
        for (size_t i = 1; i < out.size(); ++i) n += (out[i - 1] < 0) != (out[i] < 0);
        return n;
    };
    crossings(1.0f); // settle
    EXPECT_NEAR(crossings(1.0f), 200, 3);
    EXPECT_NEAR(crossings(1.5f), 300, 3);
    EXPECT_NEAR(crossings(0.7f), 140, 3);
}

TEST(AudioMixer, GainScalesLevelAndMutedVoicesKeepPlaying) {
    AudioMixer m(kRate);
    m.SetMasterGain(1.0f);
    int v = m.AcquireVoice();
    auto level = [&](float gain) {
        m.Apply(v, VoiceSettings{gain, 1.0f, 0.0f, true});
        Render(m, 2000); // let the gain ramp settle
        std::vector<float> out = Render(m, 4410);
        return Rms(out, 0, 4410);
    };
    m.Play(v, SineClip(kRate), VoiceSettings{1.0f, 1.0f, 0.0f, true});
    float full = level(1.0f);
    EXPECT_GT(full, 0.2f);
    // Dividing by the full level cancels whatever fixed scaling the mixer applies to both.
    EXPECT_NEAR(level(0.4f) / full, 0.4f, 0.01f);
    EXPECT_NEAR(level(0.0f), 0.0f, 1e-4f);
    m.AdvanceClock(5.0f);
    // At gain 0 the loop still counts as playing, and raising the gain brings it back without
    // another Play.
    EXPECT_TRUE(m.IsPlaying(v));
    EXPECT_NEAR(level(1.0f), full, 0.01f);
}

TEST(AudioMixer, LoopsKeepGoingOneShotsEnd) {
    for (bool loop : {false, true}) {
        AudioMixer m(kRate);
        int v = m.AcquireVoice();
        m.Play(v, SineClip(1000), VoiceSettings{1.0f, 1.0f, 0.0f, loop});
        std::vector<float> out = Render(m, 5000);
        // The clip is 1000 samples long, so sound this late can only come from looping.
        EXPECT_EQ(Rms(out, 4000, 5000) > 0.1f, loop);
        m.AdvanceClock(1.0f);
        EXPECT_EQ(m.IsPlaying(v), loop);
    }
}

TEST(AudioMixer, StopAndRestartFadeInsteadOfClicking) {
    AudioMixer m(kRate);
    m.SetMasterGain(1.0f);
    int v = m.AcquireVoice();
    auto clip = SineClip(kRate, 200.0f, 0.8f);
    m.Play(v, clip, VoiceSettings{1.0f, 1.0f, 0.0f, true});
    std::vector<float> before = Render(m, 1000);
    m.Stop(v);
    EXPECT_FALSE(m.IsPlaying(v));
    std::vector<float> after = Render(m, 4410);
    // No jump larger than the waveform's own steepest step.
    float steepest = 0.8f * 6.2831853f * 200.0f / kRate * 1.2f;
    // A sine's largest step per sample is amplitude times 2 pi times frequency over rate, here
    // about 0.0228; the 20 percent margin makes it 0.0274. A hard cut in mid-swing could jump much
    // further.
    EXPECT_LT(std::fabs(after[0] - before.back()), steepest);
    for (size_t i = 1; i < after.size(); ++i) ASSERT_LT(std::fabs(after[i] - after[i - 1]), steepest);
    EXPECT_LT(LastAudible(after), 2205); // gone within 50 ms

    // A restart mid-swing hands the old sound to a fading tail while the new one starts.
    m.Play(v, clip, VoiceSettings{1.0f, 1.0f, 0.0f, true});
    // One cycle at 200 Hz is 220.5 frames, so 1234 frames end about 5.6 cycles in, away from a
    // zero crossing where a jump would not show.
    std::vector<float> first = Render(m, 1234);
    m.Play(v, clip, VoiceSettings{1.0f, 1.0f, 0.0f, true});
    std::vector<float> restarted = Render(m, 400);
    EXPECT_LT(std::fabs(restarted[0] - first.back()), steepest);
    // The fading old sound and the new one overlap, so their slopes can add up to twice the limit.
    for (size_t i = 1; i < restarted.size(); ++i) ASSERT_LT(std::fabs(restarted[i] - restarted[i - 1]), 2 * steepest);
}

TEST(AudioMixer, PauseHoldsThePlaceAndUnpauseGoesOn) {
    AudioMixer m(kRate);
    int v = m.AcquireVoice();
    m.Play(v, SineClip(8000), VoiceSettings{1.0f, 1.0f, 0.0f, false});
    Render(m, 4000);
    // Matches the 4000 frames just rendered, so the playing clock and the sound stand at the same
    // place before the pause.
    m.AdvanceClock(4000.0f / kRate);
    m.SetPaused(v, true);
    EXPECT_FALSE(m.IsPlaying(v));
    std::vector<float> paused = Render(m, 20000);
    // Skips the first 2000 frames, where the pause is still fading out.
    EXPECT_LT(Rms(paused, 2000, 20000), 1e-4f);
    // Only about 0.09 s of the clip is left. A clock that ran on during the pause would have ended
    // the voice here.
    m.AdvanceClock(1.0f);
    m.SetPaused(v, false);
    EXPECT_TRUE(m.IsPlaying(v));
    std::vector<float> rest = Render(m, 8000);
    // What was left, less the few milliseconds the pause spent fading out.
    EXPECT_GT(LastAudible(rest), 4000 - 1800);
    EXPECT_LE(LastAudible(rest), 4000);
}

TEST(AudioMixer, VoicesRunOutGracefullyAndComeBack) {
    AudioMixer m(kRate);
    std::vector<int> taken;
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i) taken.push_back(m.AcquireVoice());
    // An exhausted pool answers -1, and the other calls accept that index and do nothing, so
    // callers need not check it.
    EXPECT_EQ(m.AcquireVoice(), -1);
    m.Play(-1, SineClip(100), VoiceSettings{}); // ignored, not a crash
    EXPECT_FALSE(m.IsPlaying(-1));
    m.ReleaseVoice(taken[7]);
    // With the rest of the pool taken, the released index is the only one that can come back.
    EXPECT_EQ(m.AcquireVoice(), taken[7]);
}

TEST(AudioMixer, LoudMixesBendBelowFullScale) {
    AudioMixer m(kRate);
    m.SetMasterGain(1.0f);
    for (int i = 0; i < 10; ++i) {
        int v = m.AcquireVoice();
        // Each voice gets its own clip object, so the limit on copies of one clip does not thin
        // out the mix.
        m.Play(v, SineClip(kRate, 300.0f, 1.0f), VoiceSettings{1.0f, 1.0f, 0.0f, true});
    }
    std::vector<float> out = Render(m, 4410);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // Ten such sines in phase add up to far beyond full scale. The peak must stay within 1 yet
    // near it, so the mix is bent, not simply turned down.
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.9f);
}

TEST(AudioMixer, APendingClipPlaysSilentlyUntilPublishedThenJoinsInPlace) {
    AudioMixer m(kRate);
    m.SetMasterGain(1.0f);
    auto clip = AudioClip::Pending("later", kRate, kRate);
    EXPECT_FALSE(clip->IsReady());
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    int v = m.AcquireVoice();
    m.Play(v, clip, VoiceSettings{1.0f, 1.0f, 0.0f, true});
    EXPECT_TRUE(m.IsPlaying(v));
    // The voice counts as playing and its position moves on, but there are no samples to hear yet.
    EXPECT_LT(Rms(Render(m, 4410), 0, 4410), 1e-6f);
    clip->Publish(SineClip(kRate)->DecodedSamples());
    std::vector<float> out = Render(m, 4410);
    EXPECT_GT(Rms(out, 2000, 4410), 0.2f);
    EXPECT_LT(std::fabs(out[0]), 0.05f); // it fades in rather than jumping in mid-swing
}

TEST(AudioMixer, OneClipSoundsTwiceAtMostAndEachCopyIsDucked) {
    AudioMixer m(kRate);
    m.SetMasterGain(1.0f);
    // One shared clip object, so the mixer sees the later plays as copies. At 2 s it outlasts all
    // three rounds, which render about 0.45 s.
    const auto blast = SineClip(kRate * 2, 200.0f, 0.5f);
    const VoiceSettings loud{1.0f, 1.0f, 0.0f, false};
    struct Step {
        const char* what;
        float level; // against one copy alone
        int playing;
    } steps[] = {
        {"one copy", 1.0f, 1},
        {"a second copy joins at half", 1.5f, 2},
        {"a third fades out the oldest and joins at half", 1.0f, 2},
    };
    // In the third round the full-level copy leaves and two halves remain: 0.5 + 0.5 is 1.0, the
    // level of one copy alone.
    std::vector<int> voices;
    float single = 0;
    for (const Step& step : steps) {
        voices.push_back(m.AcquireVoice());
        m.Play(voices.back(), blast, loud);
        // A round renders 2205 + 4410 = 6615 frames, exactly 30 cycles of 220.5 frames, so a copy
        // started in a later round is in phase with the earlier ones.
        Render(m, 2205); // the fades settle within 50 ms
        const float rms = Rms(Render(m, 4410), 0, 4410);
        if (single == 0) single = rms;
        // Copies start together here, in phase, so their levels add.
        EXPECT_NEAR(rms / single, step.level, 0.05f) << step.what;
        int playing = 0;
        // The clock is never advanced here, so a voice that stops playing was stopped by the
        // mixer, not by reaching its end.
        for (int v : voices) playing += m.IsPlaying(v) ? 1 : 0;
        EXPECT_EQ(playing, step.playing) << step.what;
    }
    EXPECT_FALSE(m.IsPlaying(voices[0])) << "the oldest copy made room";
    // Another clip is not held back by this one's copies.
    const int other = m.AcquireVoice();
    m.Play(other, SineClip(kRate, 300.0f, 0.5f), loud);
    EXPECT_TRUE(m.IsPlaying(other));
}
