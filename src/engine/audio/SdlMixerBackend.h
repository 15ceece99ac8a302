#pragma once
// The sound device through SDL2_mixer. Our own mixer renders into its post-mix hook, so pitch,
// gain ramps and the recorder work the same on every platform SDL reaches.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kRequestedRate = 44100;
    static constexpr int kBufferFrames = 1024;

    ~SdlMixerBackend() override { Close(); }
    bool Open(AudioMixer& mixer, AudioRecorder& recorder) override;
    void Close() override;
    const char* Name() const override { return "sdl2-mixer"; }
    bool PullsMix() const override { return true; }
    int SampleRate() const override { return rate; }

private:
    static void PostMix(void* self, unsigned char* stream, int bytes);
    void Fill(unsigned char* stream, int bytes);

    AudioMixer* target = nullptr;
    AudioRecorder* tap = nullptr;
    std::vector<float> scratch;
    int rate = kRequestedRate;
    bool open = false;
};

} // namespace engine
