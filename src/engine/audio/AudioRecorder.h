#pragma once
// Taps the final mix into a WAV file (`--record-audio`). Safe to feed from the audio thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/WavWriter.h"

namespace engine {

class AudioRecorder {
public:
    static constexpr int kChannels = 2;

    bool Start(const std::string& path, int sampleRate);
    // True when the whole recording reached its file; otherwise the partial file is removed.
    bool Stop();
    std::string ErrorText() const;
    bool IsRecording() const;
    long FramesWritten() const;
    // Interleaved stereo floats in -1..1.
    void Write(const float* stereo, int frames);

    static int16_t ToPcm16(float x);

private:
    mutable std::mutex lock;
    WavWriter writer;
    std::vector<int16_t> pcm;
};

} // namespace engine
