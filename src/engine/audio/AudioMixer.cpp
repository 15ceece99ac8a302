/*
 * Each voice exists twice: a render voice, guarded by the lock and read by Render, and a clock
 * voice that answers whether and where a source is playing. Play, Stop, SetPaused and Apply update
 * both sides. Render sums the active voices into the buffer, applies the master gain, records the
 * levels and then bends peaks. Gain changes, pauses and stops are not applied at once but
 * approached sample by sample, which avoids clicks. Extra slots behind the regular voices hold the
 * fading remains of restarted or released ones.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kQuarterPi = 0.78539816f;
constexpr float kSoftClipKnee = 0.8f;

// Loud moments bend smoothly into the ceiling instead of clipping hard.
float SoftClip(float x) {
    float a = std::fabs(x);
    if (a <= kSoftClipKnee) return x;
    float headroom = 1.0f - kSoftClipKnee;
    // The curve leaves the knee with the same slope and approaches 1.0 without passing it. An
    // input of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
    float bent = kSoftClipKnee + headroom * std::tanh((a - kSoftClipKnee) / headroom);
    return x < 0 ? -bent : bent;
}

float SmoothingFor(int sampleRate) {
    // The share of the remaining gap closed per sample. At 44100 Hz, 0.004 seconds is about 176
    // samples, so the share is about 0.0057 and some 63 percent of a change is done after that
    // time.
    return 1.0f - std::exp(-1.0f / (AudioMixer::kGainSmoothingSeconds * static_cast<float>(sampleRate)));
}
constexpr float kToUnit = 1.0f / AudioClip::kFullScale; // a stored sample step to the mix's scale
} // namespace

// The rate is declared before the smoothing in the class and so is initialised first; swapping the
// two members would compute the smoothing from an unset rate.
AudioMixer::AudioMixer(int sampleRate)
    : rate(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate), smoothing(SmoothingFor(rate)) {}

void AudioMixer::SetSampleRate(int sampleRate) {
    std::lock_guard<std::mutex> guard(lock);
    if (sampleRate <= 0) return;
    // Rate and smoothing change under the same lock, so a render never combines an old one with a
    // new one.
    rate = sampleRate;
    smoothing = SmoothingFor(rate);
}

void AudioMixer::SetMasterGain(float gain) {
    std::lock_guard<std::mutex> guard(lock);
    masterGain = std::clamp(gain, 0.0f, 1.0f);
}

float AudioMixer::MasterGain() const {
    std::lock_guard<std::mutex> guard(lock);
    return masterGain;
}

int AudioMixer::AcquireVoice() {
    for (int i = 0; i < kMaxVoices; ++i) {
        if (clocks[i].inUse) continue;
        clocks[i] = ClockVoice{};
        clocks[i].inUse = true;
        return i;
    }
    return -1;
}

void AudioMixer::ReleaseVoice(int voice) {
    if (!Valid(voice)) return;
    std::lock_guard<std::mutex> guard(lock);
    // The copy to a tail slot must come first, since the next line wipes the clip and position the
    // fade needs.
    MoveToTail(voices[voice]);
    voices[voice] = RenderVoice{};
    clocks[voice] = ClockVoice{};
}

void AudioMixer::Reset() {
    std::lock_guard<std::mutex> guard(lock);
    voices.fill(RenderVoice{});
    clocks.fill(ClockVoice{});
    // A gain lowered while the application was paused does not carry over to the next output.
    masterGain = kDefaultMasterGain;
    levels = Levels{};
}

int AudioMixer::FreeVoiceCount() const {
    int n = 0;
    for (const ClockVoice& c : clocks) n += c.inUse ? 0 : 1;
    return n;
}

void AudioMixer::ApplySettings(RenderVoice& voice, const VoiceSettings& settings) {
    voice.gain = std::clamp(settings.gain, 0.0f, 1.0f);
    voice.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
    voice.pan = std::clamp(settings.pan, -1.0f, 1.0f);
    voice.loop = settings.loop;
}

// A restarted voice keeps sounding briefly in a spare slot while it fades, so a quick repeat
// never cuts a waveform mid-swing.
void AudioMixer::MoveToTail(RenderVoice& voice) {
    if (voice.state == State::Idle || voice.current <= kSilentGain || !voice.clip) return;
    for (int i = kMaxVoices; i < kMaxVoices + kMaxTails; ++i) {
        if (voices[i].state != State::Idle) continue;
        // The copy takes the clip, read position and current gain along, so the fade goes on
        // exactly where the voice was. With all tail slots busy nothing is copied, and the old
        // sound ends without a fade.
        voices[i] = voice;
        voices[i].state = State::Stopping;
        return;
    }
}

void AudioMixer::Play(int voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!Valid(voice)) return;
    ClockVoice& c = clocks[voice];
    // A null or empty clip leaves the voice acquired but not playing, and its render side goes
    // idle below.
    c.playing = clip && clip->sampleCount() > 0;
    c.paused = false;
    c.loop = settings.loop;
    c.position = 0;
    c.length = clip ? clip->length() : 0;
    c.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);

    std::lock_guard<std::mutex> guard(lock);
    RenderVoice& v = voices[voice];
    // Done before anything in the voice is overwritten. A restart of the same clip therefore fades
    // as a tail, which is not counted as a sounding copy.
    MoveToTail(v);
    v.duck = c.playing ? MakeRoomForCopy(voice, clip.get()) : 1.0f;
    v.clip = clip;
    ApplySettings(v, settings);
    v.position = 0;
    v.current = v.gain * v.duck; // clips open at silence, so no ramp is needed
    v.state = c.playing ? State::Playing : State::Idle;
}

// Called under the lock before `voice` starts `clip`: fades out the longest-playing copy when the
// clip already sounds as often as it may, and gives the new start's duck.
float AudioMixer::MakeRoomForCopy(int voice, const AudioClip* clip) {
    int sounding = 0, oldest = -1;
    for (int i = 0; i < kMaxVoices; ++i) {
        const RenderVoice& other = voices[i];
        // Paused and fading copies do not count, nor does the voice about to start.
        if (i == voice || other.clip.get() != clip || other.state != State::Playing) continue;
        ++sounding;
        // The furthest read position stands for the longest playing time.
        if (oldest < 0 || other.position > voices[oldest].position) oldest = i;
    }
    if (sounding >= kMaxVoicesPerClip) {
        voices[oldest].state = State::Stopping;
        clocks[oldest].playing = false;
        --sounding;
    }
    // With no other copy the duck is 1, with one it is 0.5. With two, the older one is faded out
    // first, leaving one, so the result is again 0.5.
    return std::pow(kRepeatDuck, static_cast<float>(sounding));
}

void AudioMixer::Stop(int voice) {
    if (!Valid(voice)) return;
    clocks[voice].playing = false;
    clocks[voice].paused = false;
    std::lock_guard<std::mutex> guard(lock);
    RenderVoice& v = voices[voice];
    // The clock has stopped already, so IsPlaying is false at once, while the sound still fades
    // for a few milliseconds.
    if (v.state != State::Idle) v.state = State::Stopping;
}

void AudioMixer::SetPaused(int voice, bool paused) {
    if (!Valid(voice)) return;
    ClockVoice& c = clocks[voice];
    if (!c.playing) return;
    c.paused = paused;
    std::lock_guard<std::mutex> guard(lock);
    RenderVoice& v = voices[voice];
    // Both checks look at the render state because the audio side may have finished the clip
    // before the clock did; an idle voice must not be revived.
    if (paused && v.state == State::Playing) v.state = State::Paused;
    if (!paused && v.state == State::Paused) v.state = State::Playing;
}

void AudioMixer::Apply(int voice, const VoiceSettings& settings) {
    if (!Valid(voice)) return;
    clocks[voice].loop = settings.loop;
    clocks[voice].pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
    std::lock_guard<std::mutex> guard(lock);
    // Position, state and duck stay as they are, and a new gain is reached through the smoothing,
    // so this can be called while the voice sounds.
    ApplySettings(voices[voice], settings);
}

bool AudioMixer::IsPlaying(int voice) const { return Valid(voice) && clocks[voice].playing && !clocks[voice].paused; }

float AudioMixer::PlaybackTime(int voice) const { return Valid(voice) ? clocks[voice].position : 0.0f; }

void AudioMixer::AdvanceClock(float seconds) {
    if (seconds <= 0) return;
    for (ClockVoice& c : clocks) {
        if (!c.playing || c.paused) continue;
        c.position += seconds * c.pitch;
        if (c.position < c.length) continue;
        // A loop keeps the overshoot: at position 5.3 in a clip of 2 seconds it continues at 1.3.
        if (c.loop && c.length > 0)
            c.position = std::fmod(c.position, c.length);
        else
            c.playing = false;
    }
    // Finished fades give their clip back here, so the audio thread never frees one.
    std::lock_guard<std::mutex> guard(lock);
    for (int i = kMaxVoices; i < kMaxVoices + kMaxTails; ++i)
        if (voices[i].state == State::Idle && voices[i].clip) voices[i].clip.reset();
}

void AudioMixer::RenderVoiceInto(RenderVoice& v, float* out, int frames) {
    const std::vector<int16_t>& data = v.clip->Samples(); // empty until the clip is ready
    const int n = v.clip->sampleCount();
    const double length = static_cast<double>(n);
    // Clip samples to move per output frame. A 22050 Hz clip at pitch 1.5 in a 44100 Hz mix
    // advances 0.75 samples.
    const double step = static_cast<double>(v.pitch) * v.clip->frequency() / rate;
    const float angle = (v.pan + 1.0f) * kQuarterPi;
    // Constant-power panning: the centre gives about 0.71 on both sides, and full left gives 1 and
    // 0.
    const float left = std::cos(angle), right = std::sin(angle);
    // Paused and stopping voices aim for zero, so they fade by the same smoothing as a gain
    // change.
    const float target = v.state == State::Playing ? v.gain * v.duck : 0.0f;

    // Silent and settled, or not drawn yet: only the read position moves.
    if ((target <= kSilentGain && v.current <= kSilentGain) || !v.clip->IsReady()) {
        // Starting from zero matters for a clip published while it plays: it joins at the position
        // it would have reached and swells in rather than jumping to full level.
        v.current = 0;
        if (v.state == State::Stopping) {
            v.state = State::Idle;
            return;
        }
        if (v.state == State::Paused) return;
        v.position += step * frames;
        if (v.position >= length) {
            if (v.loop)
                v.position = std::fmod(v.position, length);
            else
                v.state = State::Idle;
        }
        return;
    }

    for (int i = 0; i < frames; ++i) {
        v.current += (target - v.current) * smoothing;
        int index = static_cast<int>(v.position);
        float frac = static_cast<float>(v.position - index);
        float a = data[index];
        // The sample after the last one is the first for a loop, which keeps the seam smooth, and
        // silence for a clip that ends.
        float b = index + 1 < n ? data[index + 1] : (v.loop ? data[0] : 0.0f);
        float s = (a + (b - a) * frac) * (v.current * kToUnit);
        out[2 * i] += s * left;
        out[2 * i + 1] += s * right;
        v.position += step;
        if (v.position >= length) {
            if (!v.loop) {
                v.state = State::Idle;
                return;
            }
            v.position -= length;
            // Needed when one step is longer than the whole clip, as with a very short loop at
            // high pitch; a single subtraction would leave the index out of range.
            if (v.position >= length) v.position = std::fmod(v.position, length);
        }
        if (v.current <= kSilentGain && target == 0.0f) {
            if (v.state == State::Stopping) {
                v.state = State::Idle;
                return;
            }
            // The position is kept, so a resumed voice goes on from where its fade ended. A voice
            // that is merely muted does not return here and keeps moving.
            if (v.state == State::Paused) return;
        }
    }
}

void AudioMixer::Render(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard<std::mutex> guard(lock);
    for (RenderVoice& v : voices) {
        // RenderVoiceInto relies on this check: it needs a clip, and a length above zero for its
        // wrap-around.
        if (v.state == State::Idle || !v.clip || v.clip->sampleCount() == 0) continue;
        RenderVoiceInto(v, out, frames);
    }
    for (int i = 0; i < 2 * frames; ++i) {
        const float x = out[i] * masterGain;
        const float a = std::fabs(x);
        // Levels are taken after the master gain but before the bending, and count each channel's
        // value separately.
        levels.peak = std::max(levels.peak, a);
        levels.samplesAboveHeadroom += a > kHeadroom ? 1 : 0;
        out[i] = SoftClip(x);
    }
    levels.samples += 2LL * frames;
}

AudioMixer::Levels AudioMixer::MixLevels() const {
    std::lock_guard<std::mutex> guard(lock);
    return levels;
}

int AudioMixer::AudibleVoiceCount() const {
    std::lock_guard<std::mutex> guard(lock);
    int n = 0;
    // Tails are in the stopping state, so they are passed over here, as are paused and muted
    // voices.
    for (const RenderVoice& v : voices) n += (v.state == State::Playing && v.gain > kSilentGain) ? 1 : 0;
    return n;
}

} // namespace engine
