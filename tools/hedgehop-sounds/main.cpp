// Writes every synthesized clip into a folder as a WAV file, to listen to or measure them.
// Usage: hedgehop-sounds DIR
#include <cstdio>
#include <string>
#include <vector>

#include "content/audio/SoundBank.h"
#include "content/audio/SoundRecipes.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hedgehop-sounds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    content::SoundBank& bank = content::SoundBank::Instance();
    bank.WaitUntilComplete();
    for (const content::SoundRecipe& recipe : content::AllSoundRecipes()) {
        auto clip = bank.Get(recipe.name);
        std::vector<int16_t> pcm;
        for (float s : clip->Samples()) pcm.push_back(engine::AudioRecorder::ToPcm16(s));
        engine::WavWriter wav;
        std::string path = dir + "/" + recipe.name + ".wav";
        if (wav.Open(path, clip->frequency(), 1)) wav.Write(pcm.data(), static_cast<int>(pcm.size()));
        // A clip that did not reach the disk whole is removed, not left cut off.
        if (!wav.Close()) {
            std::fprintf(stderr, "hedgehop-sounds: cannot write %s (%s)\n", path.c_str(), wav.ErrorText().c_str());
            return 1;
        }
    }
    std::printf("%d clips: effects in %.0f ms, all in %.0f ms\n", bank.ClipCount(), bank.SynthesisSeconds() * 1000,
                bank.CompleteSeconds() * 1000);
    return 0;
}
