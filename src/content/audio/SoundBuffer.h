#pragma once
// A mono sample buffer that a recipe writes into, with the finishing steps every clip goes
// through: DC removal, edge fades, seamless loop joins and level setting.
#include <vector>

namespace content {

class SoundBuffer {
public:
    static constexpr int kRate = 44100;

    explicit SoundBuffer(float seconds, int sampleRate = kRate);

    int size() const { return static_cast<int>(samples.size()); }
    int rate() const { return sampleRate; }
    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
    float TimeAt(int i) const { return static_cast<float>(i) / static_cast<float>(sampleRate); }
    int SampleAt(float t) const { return static_cast<int>(t * static_cast<float>(sampleRate) + 0.5f); }
    float& operator[](int i) { return samples[i]; }
    float operator[](int i) const { return samples[i]; }
    // Adds at an index taken modulo the length: tails past the end of a loop land at its start.
    void AddWrapped(int i, float v);
    void Add(int i, float v) {
        if (i >= 0 && i < size()) samples[i] += v;
    }
    std::vector<float>& Samples() { return samples; }
    const std::vector<float>& Samples() const { return samples; }

    float Peak() const;
    float Rms() const;
    void Scale(float gain);
    void Normalize(float peak);
    void RemoveDc(float cutoffHz = 20.0f);
    void FadeEdges(float inSeconds, float outSeconds);
    // Turns a seamless loop so it starts on the quietest rising zero crossing near its start.
    void RotateToZeroCrossing(float searchSeconds);
    // Periodic high-pass for loops: two passes, the second starting from the first's state.
    void RemoveDcLooped(float cutoffHz = 20.0f);
    void Resize(float seconds);

private:
    std::vector<float> samples;
    int sampleRate;
};

} // namespace content
