#pragma once
// A sound held in memory: mono float samples at a sample rate. Clips are immutable once made, so
// the mixer thread can read them while the main thread hands them around.
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return clipName; }
    int frequency() const { return rate; }
    int sampleCount() const { return static_cast<int>(data.size()); }
    float length() const { return rate > 0 ? static_cast<float>(data.size()) / static_cast<float>(rate) : 0.0f; }
    const std::vector<float>& Samples() const { return data; }

private:
    std::string clipName;
    int rate;
    std::vector<float> data;
};

} // namespace engine
