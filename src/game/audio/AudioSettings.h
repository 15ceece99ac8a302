#pragma once
// The player's sound settings as last loaded or saved: music and effects, each muted or not and at
// a volume of 0..1. The profile keeps them even while no audio manager exists; when one does,
// loading applies them through its setters and saving reads them from it.
namespace game {

struct AudioSettings {
    static constexpr float kDefaultVolume = 1.0f;

    bool musicMute = false;
    bool sfxMute = false;
    float musicVolume = kDefaultVolume;
    float sfxVolume = kDefaultVolume;

    // The one live copy.
    static AudioSettings live;
};

} // namespace game
