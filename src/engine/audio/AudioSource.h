#pragma once
// A component that plays one clip at a time through the mixer: volume, pitch, loop, mute,
// Play/Stop/Pause. Stops when its object is disabled. `isPlaying` follows the frame clock.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return currentClip; }
    void SetClip(std::shared_ptr<const AudioClip> newClip); // takes effect at the next Play

    float volume() const { return gain; }
    void SetVolume(float value); // clamped to 0..1
    float pitch() const { return rate; }
    void SetPitch(float value); // clamped to the mixer's range
    bool loop() const { return looping; }
    void SetLoop(bool value);
    bool mute() const { return muted; }
    void SetMute(bool value);
    float panStereo() const { return pan; }
    void SetPanStereo(float value);
    // A hint for a 3D mixer (0 flat, 1 positional); mixed flat here.
    float spatialBlend = 0.0f;
    bool playOnAwake = false;

    void Play(); // from the start, restarting if playing
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    float time() const; // seconds into the clip

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool EnsureVoice();
    void Push();
    void Release();

    std::shared_ptr<const AudioClip> currentClip;
    float gain = 1.0f;
    float rate = 1.0f;
    float pan = 0.0f;
    bool looping = false;
    bool muted = false;
    int voice = -1;
};

} // namespace engine
