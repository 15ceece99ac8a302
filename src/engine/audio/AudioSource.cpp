/*
 * Keeps a sound's settings and drives one mixer voice with them. The voice is an index that stays
 * negative until Play acquires one; it then survives Stop and OnDisable, and goes back to the
 * mixer in OnDestroy or the destructor. Setters store their value and push the full set to the
 * voice if there is one, so they work before Play too, which hands over the stored settings.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

bool AudioSource::EnsureVoice() {
    if (voice >= 0) return true;
    voice = Audio::Mixer().AcquireVoice();
    if (voice < 0) {
        Log::Warning("audio: out of voices; '" + (gameObject() ? gameObject()->name : std::string("?")) +
                     "' stays silent");
        return false;
    }
    return true;
}

void AudioSource::Release() {
    if (voice < 0) return;
    Audio::Mixer().ReleaseVoice(voice);
    // Back to -1, so a second call does nothing: OnDestroy and the destructor may both run.
    voice = -1;
}

void AudioSource::Push() {
    if (voice < 0) return;
    // Mute sends a gain of 0 but leaves the field alone, so unmuting restores the volume.
    Audio::Mixer().Apply(voice, VoiceSettings{muted ? 0.0f : gain, rate, pan, looping});
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) { currentClip = std::move(newClip); }

void AudioSource::SetVolume(float value) {
    gain = std::clamp(value, 0.0f, 1.0f);
    Push();
}

void AudioSource::SetPitch(float value) {
    rate = std::clamp(value, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
    Push();
}

void AudioSource::SetLoop(bool value) {
    looping = value;
    Push();
}

void AudioSource::SetMute(bool value) {
    muted = value;
    Push();
}

void AudioSource::SetPanStereo(float value) {
    pan = std::clamp(value, -1.0f, 1.0f);
    Push();
}

void AudioSource::Play() {
    // The clip is checked first so that a source without one never takes a voice.
    if (!currentClip || !EnsureVoice()) return;
    Audio::Mixer().Play(voice, currentClip, VoiceSettings{muted ? 0.0f : gain, rate, pan, looping});
}

void AudioSource::Stop() {
    if (voice >= 0) Audio::Mixer().Stop(voice);
}

void AudioSource::Pause() {
    if (voice >= 0) Audio::Mixer().SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (voice >= 0) Audio::Mixer().SetPaused(voice, false);
}

bool AudioSource::isPlaying() const { return voice >= 0 && Audio::Mixer().IsPlaying(voice); }

float AudioSource::time() const { return voice >= 0 ? Audio::Mixer().PlaybackTime(voice) : 0.0f; }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() { Audio::Tick(); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

} // namespace engine
