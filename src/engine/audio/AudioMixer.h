#pragma once
// The software mixer behind every audio source: a fixed set of voices, each playing a clip with
// its own gain, pitch (resampled here), pan and loop flag, mixed to interleaved stereo floats.
// Main-thread calls and Render (on the device's audio thread) meet under one short lock.
// Beside the audible state, each voice keeps a playback clock on the main thread, advanced by
// frame time, so whether a source "is playing" never depends on the audio thread's timing.
#include <array>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceSettings {
    float gain = 1.0f;  // 0..1, mute already applied
    float pitch = 1.0f; // playback rate
    float pan = 0.0f;   // -1 left .. 1 right
    bool loop = false;
};

class AudioMixer {
public:
    static constexpr int kMaxVoices = 128;
    static constexpr int kMaxTails = 32; // fading copies of restarted voices
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;
    static constexpr float kGainSmoothingSeconds = 0.004f;
    static constexpr float kSilentGain = 1e-4f;
    static constexpr float kDefaultMasterGain = 0.8f;
    // One clip sounds at most this often at once; a start beyond it fades out the copy that has
    // played longest. Each copy already sounding lowers a new start by kRepeatDuck, so a burst of
    // the same hit or blast does not stack up to several times its own loudness.
    static constexpr int kMaxVoicesPerClip = 2;
    static constexpr float kRepeatDuck = 0.5f;

    explicit AudioMixer(int sampleRate = AudioClip::kDefaultSampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int SampleRate() const { return rate; }
    void SetSampleRate(int sampleRate);
    void SetMasterGain(float gain);
    float MasterGain() const;

    // A voice per source; -1 when all are taken.
    int AcquireVoice();
    void ReleaseVoice(int voice);
    int FreeVoiceCount() const;
    // Frees every voice and drops every tail at once, with no fade: the output is closed.
    void Reset();

    void Play(int voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
    void Stop(int voice);
    void SetPaused(int voice, bool paused);
    void Apply(int voice, const VoiceSettings& settings);

    // Main-thread clock.
    bool IsPlaying(int voice) const;
    float PlaybackTime(int voice) const;
    void AdvanceClock(float seconds);

    // Adds nothing to `out`: it overwrites frames × 2 interleaved samples.
    void Render(float* out, int frames);

    // How loud the sum got before the limiter, since the output opened: the limiter only bends
    // what passes kHeadroom, and a well-staged mix seldom gets there.
    static constexpr float kHeadroom = 0.9f;
    struct Levels {
        float peak = 0;
        long long samples = 0;
        long long samplesAboveHeadroom = 0;
    };
    Levels MixLevels() const;
    int AudibleVoiceCount() const;

private:
    enum class State { Idle, Playing, Paused, Stopping };
    struct RenderVoice {
        std::shared_ptr<const AudioClip> clip; // changed on the main thread only, under the lock
        double position = 0;                   // in clip samples
        float gain = 0, current = 0, pitch = 1, pan = 0;
        float duck = 1; // kRepeatDuck per copy of the clip already sounding when this one started
        bool loop = false;
        State state = State::Idle;
    };
    struct ClockVoice {
        bool inUse = false, playing = false, paused = false, loop = false;
        float position = 0, length = 0, pitch = 1;
    };

    bool Valid(int voice) const { return voice >= 0 && voice < kMaxVoices; }
    void MoveToTail(RenderVoice& voice);
    float MakeRoomForCopy(int voice, const AudioClip* clip);
    void RenderVoiceInto(RenderVoice& voice, float* out, int frames);
    static void ApplySettings(RenderVoice& voice, const VoiceSettings& settings);

    mutable std::mutex lock;
    int rate;
    float smoothing;
    float masterGain = kDefaultMasterGain;
    Levels levels;
    std::array<RenderVoice, kMaxVoices + kMaxTails> voices;
    std::array<ClockVoice, kMaxVoices> clocks;
};

} // namespace engine
