/*
 * Turns float samples into the 16-bit form a clip stores, and back. A clip is either filled by its
 * constructor or made pending with a known length and filled later by Publish, whose flag tells
 * the reading thread that the samples are there.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Rounded to the nearest step; what lies past full scale is held at it.
std::vector<int16_t> Encode(const std::vector<float>& samples, size_t count) {
    std::vector<int16_t> out(count, 0);
    // Rounding goes to the nearest step, halves away from zero: 0.5 gives 16383.5 and is stored as
    // 16384.
    const size_t n = std::min(count, samples.size());
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * AudioClip::kFullScale));
    return out;
}
} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : clipName(std::move(name)), rate(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      count(static_cast<int>(samples.size())), data(Encode(samples, samples.size())) {}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int sampleRate, int sampleCount) {
    auto clip = std::make_shared<AudioClip>(std::move(name), sampleRate, std::vector<float>());
    clip->count = std::max(0, sampleCount);
    // Relaxed order is enough because no other thread can see the clip yet.
    clip->ready.store(false, std::memory_order_relaxed);
    return clip;
}

void AudioClip::Publish(const std::vector<float>& samples) {
    if (IsReady()) return;
    data = Encode(samples, static_cast<size_t>(count));
    // Must come after the data is written: the release store pairs with the acquire load in
    // IsReady, so a reader that sees true also sees the samples.
    ready.store(true, std::memory_order_release);
}

void AudioClip::Publish(std::vector<float>&& samples) {
    Publish(static_cast<const std::vector<float>&>(samples));
    std::vector<float>().swap(samples); // the drawing buffer goes now, not with the caller
}

std::vector<float> AudioClip::DecodedSamples() const {
    std::vector<float> out(data.size());
    for (size_t i = 0; i < data.size(); ++i)
        out[i] = static_cast<float>(data[i]) / kFullScale;
    return out;
}

} // namespace engine
