/*
 * Passes blocks of float stereo to a WavWriter as 16-bit samples. One mutex guards both the writer
 * and the shared conversion buffer, because Write is fed from the audio thread while Start, Stop
 * and the queries may come from another.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kPcmChunkFrames = 4096;
}

int16_t AudioRecorder::ToPcm16(float x) {
    // Clamping first keeps lrint's result inside int16_t; full scale is symmetric, so -1 gives
    // -32767.
    float scaled = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(std::lrint(scaled));
}

bool AudioRecorder::Start(const std::string& path, int sampleRate) {
    std::lock_guard<std::mutex> guard(lock);
    pcm.assign(static_cast<size_t>(kPcmChunkFrames) * kChannels, 0);
    return writer.Open(path, sampleRate, kChannels);
}

bool AudioRecorder::Stop() {
    std::lock_guard<std::mutex> guard(lock);
    return writer.Close();
}

std::string AudioRecorder::ErrorText() const {
    std::lock_guard<std::mutex> guard(lock);
    return writer.ErrorText();
}

bool AudioRecorder::IsRecording() const {
    std::lock_guard<std::mutex> guard(lock);
    return writer.IsOpen();
}

long AudioRecorder::FramesWritten() const {
    std::lock_guard<std::mutex> guard(lock);
    return writer.FramesWritten();
}

void AudioRecorder::Write(const float* stereo, int frames) {
    std::lock_guard<std::mutex> guard(lock);
    if (!writer.IsOpen()) return;
    // Start sized pcm for one chunk, so longer blocks are split: 10000 frames go out as 4096, 4096
    // and 1808.
    while (frames > 0) {
        int n = std::min(frames, kPcmChunkFrames);
        for (int i = 0; i < n * kChannels; ++i) pcm[i] = ToPcm16(stereo[i]);
        writer.Write(pcm.data(), n);
        stereo += n * kChannels;
        frames -= n;
    }
}

} // namespace engine
