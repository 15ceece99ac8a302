#pragma once
// No device: headless runs, or when none opens. Sources keep their clocks; nothing is heard.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    bool Open(AudioMixer&, AudioRecorder&) override { return true; }
    void Close() override {}
    const char* Name() const override { return "null"; }
    bool PullsMix() const override { return false; }
    int SampleRate() const override { return AudioClip::kDefaultSampleRate; }
};

} // namespace engine
