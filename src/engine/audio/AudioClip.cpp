#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : clipName(std::move(name)), rate(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      count(static_cast<int>(samples.size())), data(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int sampleRate, int sampleCount) {
    auto clip = std::make_shared<AudioClip>(std::move(name), sampleRate, std::vector<float>());
    clip->count = std::max(0, sampleCount);
    clip->ready.store(false, std::memory_order_relaxed);
    return clip;
}

void AudioClip::Publish(std::vector<float>&& samples) {
    if (IsReady()) return;
    data = std::move(samples);
    data.resize(static_cast<size_t>(count), 0.0f);
    data.shrink_to_fit();
    ready.store(true, std::memory_order_release);
}

} // namespace engine
