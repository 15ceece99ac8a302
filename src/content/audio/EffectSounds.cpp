// One-shot effects: pick-ups, jingles, weapons, impacts, whooshes and the menu click.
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

// Notes as frequencies, so the jingles read as music.
float Note(int midi) { return static_cast<float>(wave::MidiToHz(midi)); }

// Noise through a band-pass whose centre follows a curve over the sound, under a hump envelope.
void Whoosh(SoundBuffer& out, float from, float peakAt, float to, float peakTime, uint32_t seed) {
    // The filter's centre and the level both turn at peakTime, so the sound is brightest and
    // loudest at the same moment. Samples are added to the buffer, not stored over it, which lets
    // DrawFlyBy and DrawSpeed lay a tone on the same sound.
    Noise noise(seed);
    SvFilter filter;
    const float total = out.seconds();
    for (int i = 0; i < out.size(); ++i) {
        float t = out.TimeAt(i);
        // Two straight lines that meet at peakAt. For DrawSwoosh1 the centre climbs from 500 to
        // 2600 Hz in 0.18 s, so at 0.09 s it stands at 1550 Hz, then falls to 700 Hz at the end.
        float cutoff = t < peakTime ? from + (peakAt - from) * (t / peakTime)
                                    : peakAt + (to - peakAt) * ((t - peakTime) / (total - peakTime));
        // The filter is retuned once in 16 samples to save work. Sample 0 passes the test too, so
        // the filter is set before its first use.
        if ((i & 15) == 0) filter.Set(cutoff, 1.4f, out.rate());
        // A quarter sine up and a quarter cosine down, both 1 at peakTime, so there is no step
        // where they meet. The square taken below softens both ends: halfway up, 0.707 becomes
        // 0.5.
        float env = t < peakTime ? std::sin(1.5707963f * t / peakTime)
                                 : std::cos(1.5707963f * (t - peakTime) / (total - peakTime));
        out[i] += env * env * filter.Band(noise.White());
    }
}

void DrawSwoosh1(SoundBuffer& out) { Whoosh(out, 500.0f, 2600.0f, 700.0f, 0.18f, 11u); }
void DrawSwoosh2(SoundBuffer& out) { Whoosh(out, 300.0f, 1800.0f, 500.0f, 0.26f, 12u); }

void DrawFlyBy(SoundBuffer& out) {
    Whoosh(out, 3500.0f, 2200.0f, 400.0f, 0.12f, 13u);
    // The tone slides from 950 down to 520 Hz, the drop in pitch heard when something rushes past.
    synth::Tone(out, Event{0.0f, 0.25f}, 950.0f, 0.05f, 0.15f, 0, 520.0f, 0.2f);
}

// Two notes five semitones apart, the higher one 0.06 s later and with three times the decay, so
// it is the one left ringing. Each is drawn in two shapes that add up.
void DrawCoinPick(SoundBuffer& out) {
    synth::Tone(out, Event{0.0f, 0.5f}, Note(83), 0.002f, 0.03f, 2);
    synth::Tone(out, Event{0.0f, 0.3f}, Note(83), 0.002f, 0.03f, 0);
    synth::Tone(out, Event{0.06f, 0.5f}, Note(88), 0.002f, 0.09f, 2);
    synth::Tone(out, Event{0.06f, 0.4f}, Note(88), 0.002f, 0.09f, 0);
}

void DrawGemPick(SoundBuffer& out) {
    const int notes[] = {88, 95, 100, 107};
    // Each chime starts 0.05 s after the one before and is 0.05 quieter: levels 0.45, 0.40, 0.35
    // and 0.30 as the pitch climbs.
    for (int k = 0; k < 4; ++k) synth::Bell(out, Event{0.05f * k, 0.45f - 0.05f * k}, Note(notes[k]), 0.35f, 0.6f);
    // A soft shimmer under the chimes.
    Noise noise(21u);
    SvFilter filter;
    // The centre stays fixed here, so one setting before the loop is enough.
    filter.Set(7000.0f, 2.0f, out.rate());
    for (int i = 0; i < out.size(); ++i) {
        float t = out.TimeAt(i);
        out[i] += 0.08f * wave::AttackDecay(t, 0.02f, 0.2f) * filter.Band(noise.White());
    }
}

void DrawFuelPick(SoundBuffer& out) {
    const float starts[] = {0.0f, 0.09f, 0.19f};
    const float bases[] = {260.0f, 330.0f, 420.0f};
    // Start and base pitch are paired by index, so both arrays need an entry for each pass. The
    // first bubble glides from 260 to 624 Hz, 2.4 times its base.
    for (int k = 0; k < 3; ++k) {
        // A bubble: a sine gliding upward as it closes.
        synth::Tone(out, Event{starts[k], 0.6f}, bases[k], 0.004f, 0.05f, 0, bases[k] * 2.4f, 0.03f);
    }
    synth::NoiseBurst(out, Event{0.0f, 0.15f}, 0.01f, 0.12f, 1400.0f, 500.0f, 0.1f, true, 22u);
}

void DrawPowerUpPick(SoundBuffer& out) {
    const int notes[] = {72, 76, 79, 84, 88};
    // A rising major arpeggio. The second tone adds 12 semitones, an octave up, at a lower level
    // and with a shorter decay, so it brightens the start of each note and then leaves the lower
    // one.
    for (int k = 0; k < 5; ++k) {
        synth::Tone(out, Event{0.055f * k, 0.35f}, Note(notes[k]), 0.003f, 0.12f, 1);
        synth::Tone(out, Event{0.055f * k, 0.15f}, Note(notes[k] + 12), 0.003f, 0.08f, 0);
    }
    synth::NoiseBurst(out, Event{0.1f, 0.08f}, 0.1f, 0.15f, 6000.0f, 9000.0f, 0.2f, true, 23u);
}

void DrawShieldOff(SoundBuffer& out) {
    double phase = 0;
    SvFilter filter;
    for (int i = 0; i < out.size(); ++i) {
        float t = out.TimeAt(i);
        // The pitch drops from 900 Hz toward a floor of 150 Hz and loses 63 percent of the gap
        // every 0.18 s, so at 0.18 s it is near 426 Hz.
        float f = 150.0f + 750.0f * std::exp(-t / 0.18f);
        double dt = f / out.rate();
        // The phase is summed sample by sample because the pitch keeps moving. Multiplying the
        // current pitch by the time would bend the glide into wrong frequencies.
        phase += dt;
        // The cutoff follows the pitch, from 3100 Hz at the start toward 850 Hz, so the tone
        // darkens as it falls.
        if ((i & 15) == 0) filter.Set(400.0f + 3.0f * f, 1.2f, out.rate());
        float tremolo = 0.75f + 0.25f * wave::Sine(18.0 * t);
        out[i] += 0.6f * tremolo * wave::AttackDecay(t, 0.01f, 0.25f) * filter.Low(wave::Saw(phase, dt));
    }
}

void DrawSpeed(SoundBuffer& out) {
    Whoosh(out, 300.0f, 4200.0f, 2500.0f, 0.7f, 24u);
    double phase = 0;
    for (int i = 0; i < out.size(); ++i) {
        float t = out.TimeAt(i);
        // The pitch rises by 2.2 octaves a second. Over the 1.2 s of the recipe it goes from 140
        // to about 870 Hz.
        float f = 140.0f * std::pow(2.0f, 2.2f * t);
        double dt = f / out.rate();
        phase += dt;
        // Half a sine over the whole sound, so the saw is silent at both ends. The clamp keeps the
        // angle from passing pi, where the sine would turn negative.
        float env = std::sin(3.14159265f * std::min(1.0f, t / out.seconds()));
        out[i] += 0.18f * env * wave::Saw(phase, dt);
    }
    // This comes last because it filters what the buffer holds by then, the whoosh as well as the
    // saw.
    synth::LowPass(out, 5000.0f);
}

void DrawBuy(SoundBuffer& out) {
    synth::NoiseBurst(out, Event{0.0f, 0.5f}, 0.001f, 0.02f, 3000.0f, 1500.0f, 0.02f, true, 25u);
    synth::Bell(out, Event{0.03f, 0.45f}, 2093.0f, 0.22f, 0.7f);
    synth::Bell(out, Event{0.12f, 0.5f}, 2637.0f, 0.28f, 0.7f);
    synth::NoiseBurst(out, Event{0.1f, 0.1f}, 0.01f, 0.15f, 9000.0f, 7000.0f, 0.2f, true, 26u);
}

void DrawRepair(SoundBuffer& out) {
    // Four knocks 0.11 s apart, each ringing 120 Hz higher than the last, from 1900 to 2260 Hz.
    // The seed moves with k so the knocks do not share one burst of noise. The last starts at 0.33
    // s, ahead of the closing tone at 0.48 s.
    for (int k = 0; k < 4; ++k) {
        float t = 0.11f * k;
        synth::NoiseBurst(out, Event{t, 0.5f}, 0.0005f, 0.012f, 4500.0f, 3000.0f, 0.01f, true, 27u + k);
        synth::Tone(out, Event{t, 0.2f}, 1900.0f + 120.0f * k, 0.001f, 0.02f, 0);
    }
    synth::Tone(out, Event{0.48f, 0.45f}, Note(79), 0.004f, 0.15f, 1, Note(84), 0.05f);
    synth::Bell(out, Event{0.5f, 0.25f}, Note(96), 0.2f, 0.5f);
}

// Notes start step seconds apart and decay over 1.6 steps, so neighbours overlap a little, while
// the final note rings for lastTau. With a step of 0.09 s that is 0.144 s against 0.4 s in
// DrawHighScore.
void Jingle(SoundBuffer& out, const int* notes, int count, float step, float lastTau) {
    for (int k = 0; k < count; ++k) {
        bool last = k == count - 1;
        float tau = last ? lastTau : step * 1.6f;
        synth::Tone(out, Event{step * k, 0.32f}, Note(notes[k]), 0.004f, tau, 2);
        synth::Tone(out, Event{step * k, 0.28f}, Note(notes[k]), 0.004f, tau, 1);
    }
}

void DrawHighScore(SoundBuffer& out) {
    const int notes[] = {79, 84, 88, 91, 96};
    Jingle(out, notes, 5, 0.09f, 0.4f);
    // Four steps of 0.09 s make 0.36 s, so the bell lands on the jingle's last note. Change the
    // step or the number of notes and this start has to move too.
    synth::Bell(out, Event{0.36f, 0.25f}, Note(96), 0.5f, 0.5f);
}

void DrawLevelUp(SoundBuffer& out) {
    const int notes[] = {72, 76, 79, 84, 88, 91};
    Jingle(out, notes, 6, 0.08f, 0.35f);
    // Both bells fall on the sixth note, which starts after five steps of 0.08 s.
    synth::Bell(out, Event{0.4f, 0.3f}, Note(96), 0.4f, 0.6f);
    synth::Bell(out, Event{0.4f, 0.2f}, Note(91), 0.4f, 0.6f);
}

// A soft brass chord: detuned saws through a low-pass that opens with the attack.
void BrassChord(SoundBuffer& out, float start, float length, const int* notes, int count, float amp) {
    // The chord is drawn from its own time zero and shifted by begin when added. The extra 0.4 s
    // holds the 0.35 s release after length. The count is also cut to what is left of the buffer,
    // and a start past the end makes it negative, so nothing is drawn.
    const int begin = out.SampleAt(start);
    const int n = std::min(out.size() - begin, out.SampleAt(length + 0.4f));
    for (int c = 0; c < count; ++c) {
        for (float detune : {-0.08f, 0.08f}) {
            // Each note gets two saws 0.16 semitone apart. They start in step and drift, so a note
            // at 523 Hz beats about five times a second. The 0.3 offset per note keeps the notes
            // of the chord from starting at the same point of their cycles.
            double f = wave::MidiToHz(notes[c] + detune), dt = f / out.rate(), phase = 0.3 * c;
            SvFilter filter;
            for (int i = 0; i < n; ++i) {
                float t = out.TimeAt(i);
                if ((i & 15) == 0) filter.Set(600.0f + 2400.0f * wave::AttackDecay(t, 0.04f, 0.3f), 0.9f, out.rate());
                phase += dt;
                float env = wave::Adsr(t, 0.03f, 0.2f, 0.7f, 0.35f, length);
                out[begin + i] += amp * env * filter.Low(wave::Saw(phase, dt));
            }
        }
    }
}

void DrawRankUp(SoundBuffer& out) {
    const int first[] = {67, 71, 74};
    const int second[] = {72, 76, 79, 84};
    // Two short G major chords lead to a long C major one, the usual step home. Releases run under
    // the next chord because everything is added. The last chord needs 0.4 + 0.9 + 0.4 = 1.7 s and
    // the recipe gives 1.9 s.
    BrassChord(out, 0.0f, 0.18f, first, 3, 0.12f);
    BrassChord(out, 0.24f, 0.1f, first, 3, 0.12f);
    BrassChord(out, 0.4f, 0.9f, second, 4, 0.12f);
    synth::Boom(out, Event{0.4f, 0.5f}, 140.0f, 70.0f, 0.05f, 0.4f);
    synth::Bell(out, Event{0.42f, 0.2f}, Note(96), 0.6f, 0.4f);
}

// The shared explosion: amp scales each layer, depth scales the pitch of the boom, and length
// stretches the decays. With a depth of 0.8 the boom falls from 88 to about 30 Hz instead of from
// 110 to 38.
void Blast(SoundBuffer& out, float start, float amp, float depth, float length, uint32_t seed) {
    synth::Boom(out, Event{start, amp}, 110.0f * depth, 38.0f * depth, 0.08f, 0.35f * length);
    synth::NoiseBurst(out, Event{start, amp * 1.1f}, 0.003f, 0.3f * length, 3500.0f, 180.0f, 0.25f * length, false,
                      seed);
    // The rumble that rolls on after the flash.
    synth::NoiseBurst(out, Event{start, amp * 0.9f}, 0.02f, 0.45f * length, 500.0f, 110.0f, 0.4f * length, false,
                      seed + 50u);
    // Crackle: a spray of tiny clicks that thins out as the blast dies.
    Noise noise(seed * 7u + 1u);
    // The number of clicks grows with length, 40 for a length of 1, so a longer blast crackles for
    // longer rather than more sparsely.
    int pops = static_cast<int>(40 * length);
    for (int k = 0; k < pops; ++k) {
        float t = start + 0.05f + noise.Unit() * 0.9f * length;
        // The later a click falls, the quieter it is. One that comes half a length after the start
        // has about 37 percent of the starting level.
        float a = amp * 0.25f * std::exp(-(t - start) / (0.5f * length));
        synth::NoiseBurst(out, Event{t, a}, 0.0005f, 0.006f, 5000.0f, 2500.0f, 0.01f, true, seed + 100u + k);
    }
}

void DrawExplosion(SoundBuffer& out) { Blast(out, 0.0f, 0.8f, 1.0f, 1.0f, 31u); }

// A second, weaker blast follows 0.18 s after the first. It has its own seed, so its noise is not
// a plain copy of the first.
void DrawExplosionBig(SoundBuffer& out) {
    Blast(out, 0.0f, 0.8f, 0.8f, 1.8f, 32u);
    Blast(out, 0.18f, 0.5f, 0.9f, 1.4f, 33u);
}

void DrawBossKill(SoundBuffer& out) {
    Blast(out, 0.0f, 0.7f, 0.8f, 1.6f, 34u);
    const int notes[] = {74, 78, 81, 86};
    // The four notes climb from 0.3 to 0.6 s, then the same four sound together as a chord at 0.75
    // s.
    for (int k = 0; k < 4; ++k) synth::Tone(out, Event{0.3f + 0.1f * k, 0.22f}, Note(notes[k]), 0.004f, 0.2f, 2);
    const int chord[] = {74, 78, 81, 86};
    BrassChord(out, 0.75f, 1.1f, chord, 4, 0.1f);
    synth::Bell(out, Event{0.75f, 0.25f}, Note(98), 0.8f, 0.5f);
}

void DrawHit(SoundBuffer& out) {
    synth::NoiseBurst(out, Event{0.0f, 0.7f}, 0.0005f, 0.015f, 6000.0f, 2000.0f, 0.01f, false, 41u);
    synth::Boom(out, Event{0.0f, 0.6f}, 160.0f, 60.0f, 0.03f, 0.08f);
    const float partials[] = {420.0f, 1130.0f, 2310.0f, 3480.0f};
    // The partials are not whole multiples of one pitch, which makes the ring metallic. Higher
    // ones are weaker and die sooner: the fourth has a quarter of the first one's level and 0.4 of
    // its decay.
    for (int p = 0; p < 4; ++p) synth::Tone(out, Event{0.0f, 0.22f / (1 + p)}, partials[p], 0.001f, 0.11f / (1 + 0.5f * p), 0);
}

void DrawPlaneAmmoFire(SoundBuffer& out) {
    // Two shots in one clip, the second 0.07 s later and quieter.
    synth::NoiseBurst(out, Event{0.0f, 0.9f}, 0.0005f, 0.03f, 7000.0f, 1200.0f, 0.02f, false, 42u);
    synth::Boom(out, Event{0.0f, 0.6f}, 220.0f, 80.0f, 0.015f, 0.04f);
    synth::NoiseBurst(out, Event{0.07f, 0.5f}, 0.0005f, 0.025f, 6000.0f, 1000.0f, 0.02f, false, 43u);
    synth::Boom(out, Event{0.07f, 0.4f}, 210.0f, 80.0f, 0.015f, 0.04f);
}

void DrawMissile(SoundBuffer& out) {
    synth::Boom(out, Event{0.0f, 0.5f}, 120.0f, 50.0f, 0.04f, 0.15f);
    Noise noise(44u);
    SvFilter hiss;
    double phase = 0;
    for (int i = 0; i < out.size(); ++i) {
        float t = out.TimeAt(i);
        if ((i & 15) == 0) hiss.Set(2500.0f + 1500.0f * std::exp(-t / 0.3f), 1.0f, out.rate());
        float env = wave::AttackDecay(t, 0.05f, 0.6f);
        // The whistle climbs from 1100 to 1600 Hz during the first second and then holds, because
        // the time is clamped at 1.
        phase += (1100.0f + 500.0f * std::min(1.0f, t)) / out.rate();
        out[i] += env * (0.5f * hiss.Band(noise.White()) + 0.08f * wave::Sine(phase));
    }
}

void DrawKamikaze(SoundBuffer& out) {
    double phase = 0;
    SvFilter filter;
    filter.Set(2200.0f, 0.8f, out.rate());
    Noise noise(45u);
    SvFilter air;
    air.Set(1500.0f, 1.0f, out.rate());
    const float total = out.seconds();
    for (int i = 0; i < out.size(); ++i) {
        float t = out.TimeAt(i);
        float f = 420.0f + 330.0f * std::exp(-t / 0.8f) + 6.0f * wave::Sine(5.5 * t);
        double dt = f / out.rate();
        phase += dt;
        // Grows as it dives in, then passes.
        float u = t / total;
        // The level peaks at 70 percent of the sound, 1.4 s into a 2 s clip. Both branches give 1
        // there, and the cosine reaches zero at the end.
        float env = u < 0.7f ? std::pow(u / 0.7f, 1.5f) : std::cos(1.5707963f * (u - 0.7f) / 0.3f);
        out[i] += env * (0.35f * filter.Low(wave::Pulse(phase, dt, 0.4)) + 0.4f * air.Band(noise.White()));
    }
}

// Rotor blades: a thump and a puff of noise at every blade pass.
void RotorPasses(SoundBuffer& out, float rate, float amp, bool wrap, uint32_t seed) {
    // Adding a half rounds to the nearest whole pass, so a product just under 14 does not lose
    // one. For 2 s at 7 a second that gives 14 passes, the last at about 1.86 s.
    int passes = static_cast<int>(out.seconds() * rate + 0.5f);
    for (int k = 0; k < passes; ++k) {
        float t = k / rate;
        synth::Boom(out, Event{t, amp, wrap}, 95.0f, 60.0f, 0.02f, 0.045f);
        synth::NoiseBurst(out, Event{t, amp * 0.8f, wrap}, 0.004f, 0.05f, 900.0f, 400.0f, 0.04f, false, seed + k);
    }
}

void DrawHelicopter(SoundBuffer& out) {
    // The passes have to be drawn first, since the loop below scales what is already in the
    // buffer. They do not wrap, because this clip is not a loop.
    RotorPasses(out, 7.0f, 0.7f, false, 46u);
    const float total = out.seconds();
    for (int i = 0; i < out.size(); ++i) {
        float u = out.TimeAt(i) / total;
        out[i] *= std::sin(3.14159265f * u); // comes and goes
    }
}

void DrawClick(SoundBuffer& out) {
    synth::Tone(out, Event{0.0f, 0.5f}, 1800.0f, 0.0005f, 0.008f, 0);
    synth::NoiseBurst(out, Event{0.0f, 0.35f}, 0.0003f, 0.004f, 5000.0f, 3000.0f, 0.005f, true, 47u);
    synth::Tone(out, Event{0.0f, 0.25f}, 600.0f, 0.001f, 0.012f, 0);
}
} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The draw functions place events at fixed times, so shortening a length here can cut
// off their last notes.
const std::vector<SoundRecipe>& EffectRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        {sound::kSwoosh1, 0.5f, false, 0.8f, DrawSwoosh1},
        {sound::kSwoosh2, 0.6f, false, 0.8f, DrawSwoosh2},
        {sound::kBossKill, 2.6f, false, 0.9f, DrawBossKill},
        {sound::kLevelUp, 1.3f, false, 0.8f, DrawLevelUp},
        {sound::kRankUp, 1.9f, false, 0.85f, DrawRankUp},
        {sound::kBuy, 0.6f, false, 0.75f, DrawBuy},
        {sound::kPlaneAmmoFire, 0.2f, false, 0.8f, DrawPlaneAmmoFire},
        {sound::kRepair, 0.9f, false, 0.75f, DrawRepair},
        {sound::kSpeed, 1.2f, false, 0.8f, DrawSpeed},
        {sound::kHighScore, 1.3f, false, 0.8f, DrawHighScore},
        {sound::kPowerUpPick, 0.65f, false, 0.75f, DrawPowerUpPick},
        {sound::kShieldOff, 0.75f, false, 0.75f, DrawShieldOff},
        {sound::kFuelPick, 0.45f, false, 0.75f, DrawFuelPick},
        {sound::kCoinPick, 0.35f, false, 0.6f, DrawCoinPick},
        {sound::kGemPick, 0.9f, false, 0.7f, DrawGemPick},
        {sound::kHelicopter, 2.0f, false, 0.8f, DrawHelicopter},
        {sound::kKamikaze, 2.0f, false, 0.8f, DrawKamikaze},
        {sound::kMissile, 1.5f, false, 0.8f, DrawMissile},
        {sound::kFlyBy, 0.5f, false, 0.8f, DrawFlyBy},
        {sound::kHit, 0.35f, false, 0.85f, DrawHit},
        {sound::kExplosion, 1.2f, false, 0.9f, DrawExplosion},
        {sound::kExplosionBig, 2.2f, false, 0.9f, DrawExplosionBig},
        {sound::kClick, 0.06f, false, 0.6f, DrawClick},
    };
    return recipes;
}

} // namespace content
