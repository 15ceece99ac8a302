#pragma once
// Writes 16-bit PCM stereo to a WAV file as it comes. The header's sizes are patched every
// second of sound and on close, so even an interrupted run leaves a readable file.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/platform/OutputFile.h"

namespace engine {

class WavWriter {
public:
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter() { Close(); }

    bool Open(const std::string& path, int sampleRate, int channels);
    void Write(const int16_t* interleaved, int frames);
    // True when the whole file was written; otherwise the partial file is removed.
    bool Close();
    bool IsOpen() const { return file.IsOpen(); }
    long FramesWritten() const { return frames; }
    // Why opening or writing failed, as the system words it.
    std::string ErrorText() const { return file.ErrorText(); }

private:
    void PatchHeader();

    OutputFile file;
    int rate = 0;
    int channelCount = 0;
    long frames = 0;
    long framesSincePatch = 0;
};

} // namespace engine
