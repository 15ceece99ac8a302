#pragma once
// A sound held in memory: mono float samples at a sample rate. A clip may be made ahead of its
// samples (its length is known) and published once they are drawn; until then the mixer plays
// it as silence, so nobody has to wait for a slow sound to be made.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // A clip of `sampleCount` samples still to be drawn.
    static std::shared_ptr<AudioClip> Pending(std::string name, int sampleRate, int sampleCount);

    const std::string& name() const { return clipName; }
    int frequency() const { return rate; }
    int sampleCount() const { return static_cast<int>(data.size()); }
    float length() const { return rate > 0 ? static_cast<float>(data.size()) / static_cast<float>(rate) : 0.0f; }
    bool IsReady() const { return ready.load(std::memory_order_acquire); }
    // Read only once IsReady().
    const std::vector<float>& Samples() const { return data; }
    // Fills a pending clip, once; extra samples are dropped and missing ones stay silent.
    void Publish(const std::vector<float>& samples);

private:
    std::string clipName;
    int rate;
    std::vector<float> data;
    std::atomic<bool> ready{true};
};

} // namespace engine
