#pragma once
// A sound held in memory: mono 16-bit samples at a sample rate (half the room of floats, and
// finer than anything the mix can show). A clip may be made ahead of its
// samples (its length is known, nothing is held) and published once they are drawn; until then
// the mixer plays it as silence, so nobody has to wait for a slow sound to be made, and a run
// that plays nothing never holds any.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr float kFullScale = 32767.0f;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // A clip of `sampleCount` samples still to be drawn; it holds none until published.
    static std::shared_ptr<AudioClip> Pending(std::string name, int sampleRate, int sampleCount);

    const std::string& name() const { return clipName; }
    int frequency() const { return rate; }
    int sampleCount() const { return count; }
    float length() const { return rate > 0 ? static_cast<float>(count) / static_cast<float>(rate) : 0.0f; }
    bool IsReady() const { return ready.load(std::memory_order_acquire); }
    // Read only once IsReady(); empty before. Full scale (1.0) is kFullScale.
    const std::vector<int16_t>& Samples() const { return data; }
    float Sample(int index) const { return static_cast<float>(data[static_cast<size_t>(index)]) / kFullScale; }
    std::vector<float> DecodedSamples() const;
    // Fills a pending clip, once, taking the samples over; extra samples are dropped and missing
    // ones are silent.
    void Publish(std::vector<float>&& samples);
    void Publish(const std::vector<float>& samples);

private:
    std::string clipName;
    int rate;
    int count;
    std::vector<int16_t> data;
    std::atomic<bool> ready{true};
};

} // namespace engine
