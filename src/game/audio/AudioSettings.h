#pragma once
// The player's sound settings as stored in the profile: music and effects, each muted or not and
// at a volume of 0..1. The audio manager applies them and writes them back here when they change.
namespace game {

struct AudioSettings {
    static constexpr float kDefaultVolume = 1.0f;

    bool musicMute = false;
    bool sfxMute = false;
    float musicVolume = kDefaultVolume;
    float sfxVolume = kDefaultVolume;

    // The one live copy, read by the audio manager at creation.
    static AudioSettings live;
};

} // namespace game
