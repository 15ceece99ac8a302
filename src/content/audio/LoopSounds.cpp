// Continuous loops: the three engine families, fire, alarm, turret, boat and helicopter. Every
// tone runs a whole number of cycles in the loop and every event's tail wraps round, so the
// loops join without a click.
#include <cmath>

#include "content/audio/Noise.h"
#include "content/audio/SoundNames.h"
#include "content/audio/SoundRecipes.h"
#include "content/audio/SvFilter.h"
#include "content/audio/SynthTools.h"
#include "content/audio/Waveforms.h"

namespace content {

namespace {
using synth::Event;

// A tone that completes whole cycles over the loop: its frequency is rounded to fit.
double FitCycles(double hz, float seconds) { return std::max(1.0, std::round(hz * seconds)) / seconds; }

void AddLoopedTone(SoundBuffer& out, double hz, float amp, int shape) {
    double f = FitCycles(hz, out.seconds());
    double dt = f / out.rate();
    for (int i = 0; i < out.size(); ++i) {
        double phase = f * i / out.rate();
        float v = shape == 0 ? wave::Sine(phase) : shape == 1 ? wave::Triangle(phase) : wave::Saw(phase, dt);
        out[i] += amp * v;
    }
}

// Piston engine: 4 cylinders firing in turn, each a damped knock with a puff of exhaust, over
// the buzz of a two-blade propeller. Drawn for the cruise pitch of 0.7 the flight model plays.
void DrawAirplaneEngine(SoundBuffer& out) {
    const float firingRate = 40.0f;
    const float cylinderLevel[] = {1.0f, 0.8f, 0.92f, 0.75f};
    int firings = static_cast<int>(out.seconds() * firingRate + 0.5f);
    for (int k = 0; k < firings; ++k) {
        float t = k / firingRate;
        float a = cylinderLevel[k % 4];
        synth::Boom(out, Event{t, 0.5f * a, true}, 190.0f, 120.0f, 0.01f, 0.012f);
        synth::NoiseBurst(out, Event{t, 0.45f * a, true}, 0.001f, 0.014f, 1800.0f, 600.0f, 0.01f, false, 60u + k);
    }
    AddLoopedTone(out, 80.0, 0.12f, 2);
    AddLoopedTone(out, 160.0, 0.05f, 0);
    synth::LowPassLooped(out, 2200.0f, 0.7f);
}

// Jet: turbine whine with a slow beat over a broad roar.
void DrawJetEngine(SoundBuffer& out) {
    synth::LoopedNoise(out, 0.55f, 900.0f, 0.7f, false, 61u);
    synth::LoopedNoise(out, 0.1f, 2600.0f, 1.5f, true, 62u);
    AddLoopedTone(out, 2400.0, 0.035f, 0);
    AddLoopedTone(out, 2403.5, 0.03f, 0);
    AddLoopedTone(out, 1200.0, 0.03f, 0);
    AddLoopedTone(out, 110.0, 0.06f, 1);
}

// Spaceship: a deep detuned hum whose filter breathes once per loop, and a high shimmer.
void DrawSpaceshipEngine(SoundBuffer& out) {
    const float total = out.seconds();
    const double f1 = FitCycles(80.0, total), f2 = FitCycles(80.5, total), f3 = FitCycles(160.0, total);
    SoundBuffer hum(total, out.rate());
    for (int i = 0; i < hum.size(); ++i) {
        double s = static_cast<double>(i) / out.rate();
        hum[i] = 0.3f * wave::Saw(f1 * s, f1 / out.rate()) + 0.3f * wave::Saw(f2 * s, f2 / out.rate()) +
                 0.15f * wave::Pulse(f3 * s, f3 / out.rate(), 0.3);
    }
    SvFilter filter;
    std::vector<float> dry(hum.Samples());
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < hum.size(); ++i) {
            double u = static_cast<double>(i) / hum.size();
            if ((i & 15) == 0) filter.Set(500.0f + 700.0f * (0.5f - 0.5f * std::cos(wave::kTwoPi * u)), 2.5f, out.rate());
            float y = filter.Low(dry[i]);
            if (pass == 1) out[i] += y;
        }
    const double shimmer = FitCycles(1760.0, total), trem = FitCycles(4.0, total);
    for (int i = 0; i < out.size(); ++i) {
        double s = static_cast<double>(i) / out.rate();
        out[i] += 0.05f * (0.6f + 0.4f * wave::Sine(trem * s)) * wave::Sine(shimmer * s);
    }
    synth::LoopedNoise(out, 0.08f, 2500.0f, 1.2f, true, 63u);
}

void DrawFire(SoundBuffer& out) {
    synth::LoopedNoise(out, 0.6f, 500.0f, 0.7f, false, 64u);
    synth::LoopedNoise(out, 0.05f, 4000.0f, 1.0f, true, 65u);
    Noise noise(66u);
    int crackles = static_cast<int>(out.seconds() * 28.0f);
    for (int k = 0; k < crackles; ++k) {
        float t = noise.Unit() * out.seconds();
        float a = 0.15f + 0.45f * noise.Unit() * noise.Unit();
        synth::NoiseBurst(out, Event{t, a, true}, 0.0005f, 0.004f + 0.006f * noise.Unit(), 4000.0f, 1800.0f, 0.01f,
                          true, 200u + k);
    }
}

// Two tones in turn, each with soft edges, four per loop.
void DrawAlarm(SoundBuffer& out) {
    const float segment = out.seconds() / 4.0f;
    const float tones[] = {988.0f, 740.0f};
    for (int s = 0; s < 4; ++s) {
        double f = tones[s % 2], dt = f / out.rate(), phase = 0;
        int begin = out.SampleAt(s * segment), n = out.SampleAt(segment);
        for (int i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / out.rate();
            float edge = std::min({1.0f, t / 0.01f, (segment - t) / 0.01f});
            phase += dt;
            out[begin + i] += 0.5f * edge * (0.6f * wave::Pulse(phase, dt, 0.5) + 0.4f * wave::Sine(phase));
        }
    }
    synth::LowPassLooped(out, 3000.0f, 0.7f);
}

// A distant turret: three shots a loop with the clank of the breech between them.
void DrawTurret(SoundBuffer& out) {
    const float spacing = out.seconds() / 3.0f;
    for (int k = 0; k < 3; ++k) {
        float t = k * spacing;
        synth::Boom(out, Event{t, 0.7f, true}, 130.0f, 55.0f, 0.03f, 0.12f);
        synth::NoiseBurst(out, Event{t, 0.6f, true}, 0.001f, 0.08f, 2200.0f, 400.0f, 0.06f, false, 70u + k);
        synth::Tone(out, Event{t + 0.18f, 0.12f, true}, 2300.0f, 0.0005f, 0.02f, 0);
        synth::NoiseBurst(out, Event{t + 0.18f, 0.2f, true}, 0.0005f, 0.01f, 5000.0f, 3000.0f, 0.01f, true, 80u + k);
    }
}

// An outboard motor: quick put-puts over the slap of water. Played faster (pitch 1.8).
void DrawBoat(SoundBuffer& out) {
    const float firingRate = 12.0f;
    int firings = static_cast<int>(out.seconds() * firingRate + 0.5f);
    for (int k = 0; k < firings; ++k) {
        float t = k / firingRate;
        synth::Boom(out, Event{t, 0.55f, true}, 120.0f, 75.0f, 0.015f, 0.03f);
        synth::NoiseBurst(out, Event{t, 0.35f, true}, 0.002f, 0.03f, 1200.0f, 500.0f, 0.02f, false, 90u + k);
    }
    SoundBuffer water(out.seconds(), out.rate());
    synth::LoopedNoise(water, 0.25f, 1600.0f, 0.8f, true, 91u);
    const double slap = FitCycles(2.0, out.seconds());
    for (int i = 0; i < out.size(); ++i) {
        double s = static_cast<double>(i) / out.rate();
        out[i] += water[i] * (0.6f + 0.4f * wave::Sine(slap * s));
    }
}

void DrawHelicopterLoop(SoundBuffer& out) {
    const float bladeRate = 6.0f;
    int passes = static_cast<int>(out.seconds() * bladeRate + 0.5f);
    for (int k = 0; k < passes; ++k) {
        float t = k / bladeRate;
        synth::Boom(out, Event{t, 0.6f, true}, 90.0f, 55.0f, 0.02f, 0.05f);
        synth::NoiseBurst(out, Event{t, 0.55f, true}, 0.004f, 0.06f, 1000.0f, 350.0f, 0.05f, false, 100u + k);
    }
    AddLoopedTone(out, 1500.0, 0.03f, 0);
    synth::LoopedNoise(out, 0.12f, 2500.0f, 1.0f, true, 101u);
}
} // namespace

const std::vector<SoundRecipe>& LoopRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        {sound::kAirplaneEngine, 0.8f, true, 0.6f, DrawAirplaneEngine},
        {sound::kJetEngine, 2.0f, true, 0.85f, DrawJetEngine},
        {sound::kSpaceshipEngine, 2.0f, true, 0.85f, DrawSpaceshipEngine},
        {sound::kFire, 2.0f, true, 0.85f, DrawFire},
        {sound::kAlarm, 1.0f, true, 0.35f, DrawAlarm},
        {sound::kTurret, 1.2f, true, 0.8f, DrawTurret},
        {sound::kBoat, 1.0f, true, 0.6f, DrawBoat},
        {sound::kHelicopterLoop, 1.0f, true, 0.7f, DrawHelicopterLoop},
    };
    return recipes;
}

} // namespace content
