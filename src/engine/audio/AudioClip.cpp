#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : clipName(std::move(name)), rate(sampleRate > 0 ? sampleRate : kDefaultSampleRate), data(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int sampleRate, int sampleCount) {
    auto clip = std::make_shared<AudioClip>(std::move(name), sampleRate,
                                            std::vector<float>(static_cast<size_t>(std::max(0, sampleCount)), 0.0f));
    clip->ready.store(false, std::memory_order_relaxed);
    return clip;
}

void AudioClip::Publish(const std::vector<float>& samples) {
    if (IsReady()) return;
    std::copy_n(samples.begin(), std::min(samples.size(), data.size()), data.begin());
    ready.store(true, std::memory_order_release);
}

} // namespace engine
