/*
 * Loads a whole WAV file into memory and turns it into one mono track that can be measured by time
 * span. ReadWav expects the plain layout with a 44-byte header and the samples right after it;
 * callers check ok before using the rest.
 */
#pragma once
// Reads the 16-bit PCM WAV files the recorder writes, for tests that listen to a run.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace testing_audio {

struct WavFile {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    std::vector<float> mono; // channels averaged, -1..1

    float Seconds() const { return rate > 0 ? static_cast<float>(mono.size()) / static_cast<float>(rate) : 0.0f; }
    // Times are in seconds: at a rate of 48000, 0.5 to 1.0 covers samples 24000 to 47999. The span
    // is cut to the track, and an empty one gives 0.
    float Rms(float from, float to) const {
        size_t a = static_cast<size_t>(std::max(0.0f, from) * static_cast<float>(rate));
        size_t b = std::min(mono.size(), static_cast<size_t>(to * static_cast<float>(rate)));
        if (b <= a) return 0.0f;
        double sum = 0;
        for (size_t i = a; i < b; ++i) sum += static_cast<double>(mono[i]) * mono[i];
        return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
    }
};

inline WavFile ReadWav(const std::string& path) {
    WavFile w;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return w;
    auto u16 = [&](size_t o) { return static_cast<int>(bytes[o] | (bytes[o + 1] << 8)); };
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(bytes[o] | (bytes[o + 1] << 8) | (bytes[o + 2] << 16) | (bytes[o + 3] << 24));
    };
    w.channels = u16(22);
    w.rate = static_cast<int>(u32(24));
    // A file refused here has ok false although rate and channels are already filled.
    if (u16(34) != 16 || w.channels < 1) return w;
    // The smaller size wins, so a file cut short is read up to its end. In stereo, 1002 bytes give
    // 250 frames and the odd 2 bytes are dropped.
    size_t dataBytes = std::min<size_t>(u32(40), bytes.size() - 44);
    size_t frames = dataBytes / (2 * static_cast<size_t>(w.channels));
    w.mono.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < w.channels; ++c) {
            // For stereo, frame 3 and channel 1 start at byte 44 + (3 * 2 + 1) * 2 = 58.
            size_t o = 44 + (f * w.channels + c) * 2;
            sum += static_cast<float>(static_cast<int16_t>(u16(o))) / 32768.0f;
        }
        w.mono[f] = sum / static_cast<float>(w.channels);
    }
    w.ok = true;
    return w;
}

} // namespace testing_audio
