// Start-up cost of synthesizing every clip, and the mixer's cost per device buffer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/audio/SoundBank.h"
#include "content/audio/SoundNames.h"
#include "content/audio/SoundRecipes.h"
#include "engine/audio/AudioMixer.h"

static void BM_SynthesizeAllClipsOneThread(benchmark::State& state) {
    for (auto _ : state)
        for (const content::SoundRecipe& r : content::AllSoundRecipes())
            benchmark::DoNotOptimize(content::SoundBank::Synthesize(r));
}
// The count is fixed because one iteration already goes through the whole recipe list.
BENCHMARK(BM_SynthesizeAllClipsOneThread)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_MixBuffer48Voices(benchmark::State& state) {
    engine::AudioMixer mixer;
    auto clip = content::SoundBank::Synthesize(content::LoopRecipes().front());
    // The second setting climbs from 0.7 for the first voice to 1.17 for the last, so no two
    // voices are set alike.
    for (int i = 0; i < 48; ++i)
        mixer.Play(mixer.AcquireVoice(), clip, engine::VoiceSettings{0.5f, 0.7f + 0.01f * i, 0.0f, true});
    // Two floats per frame, so 1024 frames need 2048.
    std::vector<float> out(1024 * 2);
    for (auto _ : state) mixer.Render(out.data(), 1024);
    // Items are frames, which makes the reported rate frames mixed per second.
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixBuffer48Voices)->Unit(benchmark::kMicrosecond);
