/*
 * Mixes synthesized events into a sound buffer and filters whole buffers. An event call finds its
 * start sample, asks TailSamples how long it stays audible, shapes a wave or filtered noise with a
 * linear attack and a Decay, and hands each sample to Put. Events add to what is there, while
 * LowPassLooped and LowPass rewrite it, so those two must follow the sounds they shape.
 */
#include "content/audio/SynthTools.h"

#include <cmath>
#include <vector>

#include "content/audio/Noise.h"
#include "content/audio/SvFilter.h"
#include "content/audio/Waveforms.h"

namespace content::synth {

namespace {
constexpr float kSilence = 0.001f; // -60 dB: tails stop there
constexpr float kClickFreeAttack = 0.002f;

void Put(SoundBuffer& out, const Event& e, int i, float v) {
    if (e.wrap)
        out.AddWrapped(i, v);
    else
        out.Add(i, v);
}

// How many samples an exponential decay needs to fall below audibility, capped by the buffer.
int TailSamples(const SoundBuffer& out, float attack, float tau, float amplitude) {
    // Solves amplitude * exp(-t / tau) = kSilence for t and adds the attack. Amplitude 1 with tau
    // 0.1 s gives 0.1 * ln(1000), about 0.69 s. The max keeps the logarithm from going negative,
    // so an event quieter than kSilence lasts only its attack.
    float seconds = attack + tau * std::log(std::max(amplitude, kSilence) / kSilence);
    int n = out.SampleAt(seconds);
    // Held to one buffer length, a wrapped event touches each sample at most once.
    return std::min(n, out.size());
}
} // namespace

void Boom(SoundBuffer& out, Event e, float f0, float f1, float sweepTau, float decayTau) {
    const float rate = static_cast<float>(out.rate());
    const int begin = out.SampleAt(e.start);
    const int attack = out.SampleAt(kClickFreeAttack);
    const int n = TailSamples(out, kClickFreeAttack, decayTau, e.amplitude);
    wave::Decay sweep(sweepTau, out.rate()), decay(decayTau, out.rate());
    const float inverseRate = 1.0f / rate;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        float f = f1 + (f0 - f1) * sweep.Next();
        phase += f * inverseRate;
        // The decay is first stepped when the attack ends, so it starts from 1 and meets the top
        // of the ramp.
        float env = i < attack ? static_cast<float>(i) / attack : decay.Next();
        Put(out, e, begin + i, e.amplitude * env * wave::Sine(phase));
    }
}

void Bell(SoundBuffer& out, Event e, float frequency, float decayTau, float brightness) {
    static const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    static const float levels[] = {1.0f, 0.5f, 0.25f, 0.12f};
    const float rate = static_cast<float>(out.rate());
    const int begin = out.SampleAt(e.start);
    const int attack = out.SampleAt(0.001f);
    for (int p = 0; p < 4; ++p) {
        float f = frequency * ratios[p];
        // Partials above half the sample rate would fold back as false tones. At 44100 Hz the
        // limit is 19845 Hz: a 3000 Hz bell keeps its 16200 Hz partial and drops the one at 26790
        // Hz.
        if (f > 0.45f * rate) continue;
        float tau = decayTau / (1.0f + p * 0.8f);
        float level = e.amplitude * levels[p] * (p == 0 ? 1.0f : brightness);
        const int n = TailSamples(out, 0.001f, tau, level);
        wave::Decay decay(tau, out.rate());
        double step = f / rate, phase = 0;
        for (int i = 0; i < n; ++i) {
            phase += step;
            float env = i < attack ? static_cast<float>(i) / attack : decay.Next();
            Put(out, e, begin + i, level * env * wave::Sine(phase));
        }
    }
}

void Tone(SoundBuffer& out, Event e, float frequency, float attack, float decayTau, int shape, float glideTo,
          float glideTau) {
    const float rate = static_cast<float>(out.rate());
    const int begin = out.SampleAt(e.start);
    const int attackSamples = std::max(1, out.SampleAt(attack));
    const int n = TailSamples(out, attack, decayTau, e.amplitude);
    wave::Decay glide(glideTau, out.rate()), decay(decayTau, out.rate());
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        float f = glideTo > 0 ? glideTo + (frequency - glideTo) * glide.Next() : frequency;
        double dt = f / rate;
        phase += dt;
        float v = shape == 0   ? wave::Sine(phase)
                  : shape == 1 ? wave::Triangle(phase)
                  : shape == 2 ? 0.6f * wave::Pulse(phase, dt, 0.3)
                               : 0.6f * wave::Saw(phase, dt);
        float env = i < attackSamples ? static_cast<float>(i) / attackSamples : decay.Next();
        Put(out, e, begin + i, e.amplitude * env * v);
    }
}

void NoiseBurst(SoundBuffer& out, Event e, float attack, float decayTau, float c0, float c1, float glideTau,
                bool bandPass, uint32_t seed) {
    const int begin = out.SampleAt(e.start);
    const int attackSamples = std::max(1, out.SampleAt(attack));
    const int n = TailSamples(out, attack, decayTau, e.amplitude);
    // The glide is stepped once per 16 samples in the loop, so its time constant is divided by 16
    // to last the same seconds.
    wave::Decay glide(glideTau / 16.0f, out.rate()), decay(decayTau, out.rate());
    Noise noise(seed);
    SvFilter filter;
    for (int i = 0; i < n; ++i) {
        // Also runs at i = 0, before the first Process: with its initial zero coefficients the
        // filter would give no low or band output.
        if ((i & 15) == 0) filter.Set(c1 + (c0 - c1) * glide.Next(), bandPass ? 2.0f : 0.8f, out.rate());
        auto f = filter.Process(noise.White());
        float v = bandPass ? f.band : f.low;
        float env = i < attackSamples ? static_cast<float>(i) / attackSamples : decay.Next();
        Put(out, e, begin + i, e.amplitude * env * v);
    }
}

void LoopedNoise(SoundBuffer& out, float amplitude, float cutoff, float resonance, bool bandPass, uint32_t seed) {
    Noise noise(seed);
    const int n = out.size();
    std::vector<float> white(static_cast<size_t>(n));
    for (float& w : white) w = noise.White();
    SvFilter filter;
    filter.Set(cutoff, resonance, out.rate());
    // The first pass only brings the filter to its state at the end of the buffer. The second
    // starts from that state on the same noise and is the one kept, so sample 0 follows on from
    // the last.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            auto f = filter.Process(white[i]);
            if (pass == 1) out[i] += amplitude * (bandPass ? f.band : f.low);
        }
}

void LowPassLooped(SoundBuffer& out, float cutoff, float resonance) {
    SvFilter filter;
    filter.Set(cutoff, resonance, out.rate());
    const int n = out.size();
    std::vector<float> copy(out.Samples());
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            float y = filter.Low(copy[i]);
            if (pass == 1) out[i] = y;
        }
}

void LowPass(SoundBuffer& out, float cutoff) {
    // The share of the remaining gap that y closes per sample: 1000 Hz at 44100 Hz gives about
    // 0.13.
    float a = 1.0f - std::exp(-6.2831853f * cutoff / static_cast<float>(out.rate()));
    float y = 0;
    for (float& s : out.Samples()) {
        y += (s - y) * a;
        s = y;
    }
}

} // namespace content::synth
