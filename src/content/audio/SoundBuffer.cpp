/*
 * Holds the samples of one clip and does the arithmetic that finishes it. Recipes write into the
 * buffer first; SoundBank::Draw then removes DC, treats the ends and normalizes. The level comes
 * last because the earlier steps change the peak.
 */
#include "content/audio/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace content {

// Adding 0.5 rounds to the nearest sample; a negative length gives an empty buffer.
SoundBuffer::SoundBuffer(float seconds, int rate)
    : samples(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate) + 0.5f), 0.0f),
      sampleRate(rate) {}

void SoundBuffer::Resize(float seconds) {
    samples.resize(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate) + 0.5f), 0.0f);
}

void SoundBuffer::AddWrapped(int i, float v) {
    const int n = size();
    if (n == 0) return;
    if (i >= n) i -= n; // the usual case: a tail just past the end
    // Far overshoots and negative indexes: with n = 100, 250 lands on 50 and -30 on 70.
    if (i >= n || i < 0) {
        i %= n;
        if (i < 0) i += n;
    }
    samples[i] += v;
}

float SoundBuffer::Peak() const {
    float p = 0;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

float SoundBuffer::Rms() const {
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void SoundBuffer::Scale(float gain) {
    for (float& s : samples) s *= gain;
}

void SoundBuffer::Normalize(float peak) {
    float p = Peak();
    // Near silence is left alone, as dividing by so small a peak would blow it up.
    if (p > 1e-9f) Scale(peak / p);
}

void SoundBuffer::RemoveDc(float cutoffHz) {
    float r = 1.0f - 6.2831853f * cutoffHz / static_cast<float>(sampleRate);
    float x1 = 0, y1 = 0;
    for (float& s : samples) {
        float y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        s = y;
    }
}

void SoundBuffer::RemoveDcLooped(float cutoffHz) {
    float r = 1.0f - 6.2831853f * cutoffHz / static_cast<float>(sampleRate);
    float x1 = samples.empty() ? 0.0f : samples.back(), y1 = 0;
    std::vector<float> out(samples.size());
    // The first pass only settles the filter state; the second overwrites its output, so the end
    // runs smoothly into the start. `samples` must stay unfiltered until the swap.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < samples.size(); ++i) {
            float y = samples[i] - x1 + r * y1;
            x1 = samples[i];
            y1 = y;
            out[i] = y;
        }
    }
    samples.swap(out);
}

void SoundBuffer::FadeEdges(float inSeconds, float outSeconds) {
    int n = size();
    int fin = std::min(n, SampleAt(inSeconds));
    int fout = std::min(n, SampleAt(outSeconds));
    // The outermost sample at either end becomes exactly zero. In a very short clip the two ramps
    // overlap and multiply.
    for (int i = 0; i < fin; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fin);
    for (int i = 0; i < fout; ++i) samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fout);
}

void SoundBuffer::RotateToZeroCrossing(float searchSeconds) {
    int n = size();
    int search = std::min(n - 1, SampleAt(searchSeconds));
    int best = 0;
    float bestCost = 1e9f;
    for (int i = 0; i < search; ++i) {
        // For i = 0 the previous sample is the loop's last one. With no rising crossing in range
        // `best` stays 0 and nothing moves.
        float prev = samples[(i + n - 1) % n], cur = samples[i];
        if (!(prev < 0.0f && cur >= 0.0f)) continue;
        float cost = std::fabs(prev) + std::fabs(cur);
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    std::rotate(samples.begin(), samples.begin() + best, samples.end());
}

} // namespace content
