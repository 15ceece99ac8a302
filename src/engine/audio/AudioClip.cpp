#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : clipName(std::move(name)), rate(sampleRate > 0 ? sampleRate : kDefaultSampleRate), data(std::move(samples)) {}

} // namespace engine
