#include "content/audio/MusicTrack.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/audio/Noise.h"
#include "content/audio/SvFilter.h"
#include "content/audio/SynthTools.h"
#include "content/audio/Waveforms.h"

namespace content {

namespace {
using synth::Event;
constexpr float kDrumBus = 0.9f, kBassBus = 0.55f, kPadBus = 0.22f, kPluckBus = 0.2f, kLeadBus = 0.34f;
} // namespace

MusicTrack::MusicTrack(SoundBuffer& target, float beatsPerMinute)
    : out(target), bpm(beatsPerMinute), drums(target.seconds(), target.rate()), bass(target.seconds(), target.rate()),
      pad(target.seconds(), target.rate()), pluck(target.seconds(), target.rate()),
      lead(target.seconds(), target.rate()) {}

int MusicTrack::SampleOf(float beat) const {
    return static_cast<int>(std::lround(static_cast<double>(beat) * 60.0 / bpm * out.rate()));
}

void MusicTrack::Kick(float beat, float v) {
    float t = out.TimeAt(SampleOf(beat));
    synth::Boom(drums, Event{t, v, true}, 160.0f, 48.0f, 0.03f, 0.16f);
    synth::NoiseBurst(drums, Event{t, 0.3f * v, true}, 0.0003f, 0.003f, 4000.0f, 2000.0f, 0.01f, false, 300u);
}

void MusicTrack::Snare(float beat, float v) {
    float t = out.TimeAt(SampleOf(beat));
    synth::Tone(drums, Event{t, 0.35f * v, true}, 200.0f, 0.001f, 0.06f, 0, 170.0f, 0.05f);
    synth::NoiseBurst(drums, Event{t, 0.8f * v, true}, 0.001f, 0.11f, 4200.0f, 2200.0f, 0.05f, true,
                      400u + static_cast<uint32_t>(beat * 4));
}

void MusicTrack::Clap(float beat, float v) {
    float t = out.TimeAt(SampleOf(beat));
    for (int k = 0; k < 3; ++k)
        synth::NoiseBurst(drums, Event{t + 0.008f * k, 0.5f * v, true}, 0.0005f, k == 2 ? 0.09f : 0.01f, 1800.0f,
                          1500.0f, 0.05f, true, 500u + k);
}

void MusicTrack::Hat(float beat, float v, bool open) {
    float t = out.TimeAt(SampleOf(beat));
    synth::NoiseBurst(drums, Event{t, 0.35f * v, true}, 0.0005f, open ? 0.12f : 0.025f, 9500.0f, 8000.0f, 0.05f,
                      true, 600u + static_cast<uint32_t>(beat * 8));
}

void MusicTrack::Tom(float beat, int midi, float v) {
    float t = out.TimeAt(SampleOf(beat));
    float f = static_cast<float>(wave::MidiToHz(midi));
    synth::Boom(drums, Event{t, 0.7f * v, true}, f * 1.5f, f, 0.04f, 0.18f);
}

void MusicTrack::Bass(float beat, float length, int midi, float v) {
    const int begin = SampleOf(beat);
    const float len = Seconds(length) * 0.9f;
    const int n = out.SampleAt(len + 0.08f);
    const double f = wave::MidiToHz(midi), dt = f / out.rate();
    const float rate = static_cast<float>(out.rate());
    SvFilter filter;
    wave::ControlRate envelope;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        if (i % wave::ControlRate::kStep == 0)
            filter.Set(250.0f + 1300.0f * wave::AttackDecay(i / rate, 0.005f, 0.09f), 1.3f, out.rate());
        phase += dt;
        float env = envelope.Next(i, [&](int k) { return wave::Adsr(k / rate, 0.004f, 0.12f, 0.75f, 0.06f, len); });
        float x = 0.7f * wave::Saw(phase, dt) + 0.5f * wave::Sine(phase * 0.5);
        bass.AddWrapped(begin + i, v * env * filter.Low(x));
    }
}

void MusicTrack::Pad(float beat, float length, const int* notes, int count, float v) {
    // One envelope and one filter for the whole chord: the voices differ only in pitch.
    const int begin = SampleOf(beat);
    const float len = Seconds(length);
    const int n = out.SampleAt(len + 0.6f);
    const float rate = static_cast<float>(out.rate());
    constexpr int kMaxVoices = 8;
    double phase[kMaxVoices], step[kMaxVoices];
    int voices = 0;
    for (int c = 0; c < count && voices + 1 < kMaxVoices; ++c)
        for (float detune : {-0.1f, 0.1f}) {
            step[voices] = wave::MidiToHz(notes[c] + detune) / rate;
            phase[voices] = 0.37 * voices;
            ++voices;
        }
    SvFilter filter;
    filter.Set(1400.0f, 0.7f, out.rate());
    wave::ControlRate envelope;
    for (int i = 0; i < n; ++i) {
        float x = 0;
        for (int k = 0; k < voices; ++k) {
            phase[k] += step[k];
            x += wave::Saw(phase[k], step[k]);
        }
        float env = envelope.Next(i, [&](int k) { return wave::Adsr(k / rate, 0.25f, 0.5f, 0.8f, 0.55f, len); });
        pad.AddWrapped(begin + i, v * env * filter.Low(x));
    }
}

void MusicTrack::Pluck(float beat, float length, int midi, float v) {
    const int begin = SampleOf(beat);
    const int n = out.SampleAt(Seconds(length) + 0.25f);
    const double f = wave::MidiToHz(midi), dt = f / out.rate();
    const int attack = out.SampleAt(0.002f);
    wave::Decay decay(0.12f, out.rate());
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        phase += dt;
        float env = i < attack ? static_cast<float>(i) / attack : decay.Next();
        float x = 0.6f * wave::Triangle(phase) + 0.25f * wave::Pulse(phase, dt, 0.25);
        pluck.AddWrapped(begin + i, v * env * x);
    }
}

void MusicTrack::Lead(float beat, float length, int midi, float v) {
    const int begin = SampleOf(beat);
    const float len = Seconds(length) * 0.92f;
    const int n = out.SampleAt(len + 0.2f);
    const double f = wave::MidiToHz(midi);
    SvFilter filter;
    filter.Set(3200.0f, 0.9f, out.rate());
    const float rate = static_cast<float>(out.rate());
    wave::ControlRate vibrato, envelope;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        // Vibrato creeps in on held notes.
        float bend = vibrato.Next(i, [&](int k) {
            float t = k / rate;
            return std::clamp((t - 0.18f) / 0.25f, 0.0f, 1.0f) * 0.004f * wave::Sine(5.5 * t);
        });
        double dt = f * (1.0 + bend) / out.rate();
        phase += dt;
        float env = envelope.Next(i, [&](int k) { return wave::Adsr(k / rate, 0.01f, 0.2f, 0.7f, 0.15f, len); });
        float x = 0.55f * wave::Pulse(phase, dt, 0.35) + 0.35f * wave::Saw(phase * 1.003, dt);
        lead.AddWrapped(begin + i, v * env * filter.Low(x));
    }
}

void MusicTrack::Melody(const MelodyNote* notes, int count, float v) {
    for (int k = 0; k < count; ++k) Lead(BarBeat(notes[k].bar, notes[k].beat), notes[k].length, notes[k].midi, v);
}

void MusicTrack::Mix(float echoBeats, float echoFeedback) {
    // The echo runs round the loop three times, so the repeats that cross the end come in at the start.
    const int n = out.size();
    const int delay = SampleOf(echoBeats);
    std::vector<float> dry(lead.Samples());
    std::vector<float> wet(static_cast<size_t>(n), 0.0f);
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < n; ++i) wet[i] = dry[i] + echoFeedback * wet[(i - delay % n + n) % n];
    for (int i = 0; i < n; ++i) {
        float x = kDrumBus * drums[i] + kBassBus * bass[i] + kPadBus * pad[i] + kPluckBus * pluck[i] +
                  kLeadBus * (0.75f * dry[i] + 0.35f * (wet[i] - dry[i]));
        out[i] += wave::Drive(x, 1.3f);
    }
}

} // namespace content
