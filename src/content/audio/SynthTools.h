#pragma once
// Building blocks the sound recipes share: booms, bells, tones, noise bursts and filters run
// round a loop. Every event can wrap round the buffer, which keeps loops seamless.
#include <cstdint>

#include "content/audio/SoundBuffer.h"

namespace content::synth {

struct Event {
    float start = 0;     // seconds
    float amplitude = 1; // linear
    bool wrap = false;   // tails past the end land at the start (loops)
};

// A sine whose pitch falls exponentially from f0 toward f1: kicks, thumps, explosions.
void Boom(SoundBuffer& out, Event e, float f0, float f1, float sweepTau, float decayTau);
// Struck metal or glass: inharmonic partials, each decaying on its own.
void Bell(SoundBuffer& out, Event e, float frequency, float decayTau, float brightness = 1.0f);
// A plain note: 0 sine, 1 triangle, 2 square-ish pulse, 3 saw; attack then exponential decay.
void Tone(SoundBuffer& out, Event e, float frequency, float attack, float decayTau, int shape,
          float glideTo = 0.0f, float glideTau = 0.1f);
// Filtered white noise with an attack and decay; the cutoff glides from c0 to c1.
void NoiseBurst(SoundBuffer& out, Event e, float attack, float decayTau, float c0, float c1,
                float glideTau, bool bandPass, uint32_t seed);
// Fills the whole buffer with low-passed noise that repeats seamlessly.
void LoopedNoise(SoundBuffer& out, float amplitude, float cutoff, float resonance, bool bandPass, uint32_t seed);
// A low-pass over the whole buffer, run round twice so that its start follows on from its end.
void LowPassLooped(SoundBuffer& out, float cutoff, float resonance);
// A one-pole low-pass for a one-shot.
void LowPass(SoundBuffer& out, float cutoff);

} // namespace content::synth
