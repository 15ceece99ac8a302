#pragma once
// Band-limited oscillator shapes and envelopes for the synthesized sounds. Phases are in cycles
// (0..1); `dt` is the phase step per sample, used to soften the saw and square edges.
#include <algorithm>
#include <cmath>

namespace content::wave {

constexpr double kTwoPi = 6.283185307179586;

// A fast sine (parabola with one refinement step, error below 0.1%): synthesis calls it
// millions of times at start-up.
inline float Sine(double phase) {
    float x = static_cast<float>(phase - std::floor(phase + 0.5)); // -0.5..0.5
    float y = 8.0f * x - 16.0f * x * std::fabs(x);
    return 0.225f * (y * std::fabs(y) - y) + y;
}

// An exponential fall, one multiply per sample: value(t) = exp(-t / tau).
class Decay {
public:
    Decay(float tau, int sampleRate) : factor(std::exp(-1.0f / (tau * static_cast<float>(sampleRate)))) {}
    float Next() {
        float v = value;
        value *= factor;
        return v;
    }

private:
    float value = 1.0f;
    float factor;
};

inline float Triangle(double phase) {
    double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

// The polynomial band-limited step: removes most of the aliasing of a hard edge.
inline double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

inline float Saw(double phase, double dt) {
    double p = phase - std::floor(phase);
    return static_cast<float>(2.0 * p - 1.0 - PolyBlep(p, dt));
}

inline float Pulse(double phase, double dt, double width = 0.5) {
    double p = phase - std::floor(phase);
    double v = p < width ? 1.0 : -1.0;
    v += PolyBlep(p, dt);
    double q = p - width;
    q -= std::floor(q);
    v -= PolyBlep(q, dt);
    return static_cast<float>(v);
}

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack-decay envelope: rises linearly over `attack`, then falls exponentially with `tau`.
inline float AttackDecay(float t, float attack, float tau) {
    if (t < 0) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Attack, decay to sustain, hold until `length`, then release.
inline float Adsr(float t, float attack, float decay, float sustain, float release, float length) {
    if (t < 0) return 0.0f;
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        float d = (u - attack) / decay;
        return sustain + (1.0f - sustain) * std::exp(-3.0f * d);
    };
    if (t < length) return held(t);
    float r = (t - length) / release;
    return r >= 1.0f ? 0.0f : held(length) * (1.0f - r) * (1.0f - r);
}

// A slow curve (an envelope, a cutoff) evaluated every 32 samples and joined by straight lines.
class ControlRate {
public:
    static constexpr int kStep = 32;
    template <typename F> float Next(int i, F&& curve) {
        if (i % kStep == 0) {
            from = i == 0 ? curve(0) : to;
            to = curve(i + kStep);
            current = from;
            step = (to - from) / kStep;
        }
        float v = current;
        current += step;
        return v;
    }

private:
    float from = 0, to = 0, current = 0, step = 0;
};

// A cheap tanh (rational, exact at 0 and smooth up to its clamp at +-3).
inline float SoftTanh(float x) {
    x = std::clamp(x, -3.0f, 3.0f);
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

// Soft saturation for warmth and for taming peaks.
inline float Drive(float x, float amount) { return SoftTanh(x * amount) / SoftTanh(amount); }

} // namespace content::wave
