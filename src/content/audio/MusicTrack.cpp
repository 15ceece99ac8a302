/*
 * Renders a looping piece of music into a buffer the caller supplies. Each instrument call
 * synthesises its note once, keeps it in a cache, and adds it at a beat position to one of two
 * working buffers, where a tail that runs past the end comes in again at the start. The lead has
 * its own buffer so that it alone gets the echo; everything else shares the bed. Only Mix writes
 * to the target, so it has to come after the last note, and a second call would add the music
 * again.
 */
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
// The lead's gain is applied in Mix, the others as each note is placed.
constexpr float kDrumBus = 0.9f, kBassBus = 0.55f, kPadBus = 0.22f, kPluckBus = 0.2f, kLeadBus = 0.34f;
} // namespace

// Both working buffers take the target's length and rate, so one index means the same moment in
// all three.
MusicTrack::MusicTrack(SoundBuffer& target, float beatsPerMinute)
    : out(target), bpm(beatsPerMinute), bed(target.seconds(), target.rate()), lead(target.seconds(), target.rate()) {}

// Each position is worked out from the beat itself, so rounding errors do not add up along the
// track. At 120 beats a minute and 44100 samples a second, beat 1.5 is sample 33075.
int MusicTrack::SampleOf(float beat) const {
    return static_cast<int>(std::lround(static_cast<double>(beat) * 60.0 / bpm * out.rate()));
}

namespace {
// The instrument is the first field of every cache key, which keeps a tom and a bass note of the
// same pitch apart.
enum Instrument { kKick, kSnare, kClap, kHat, kOpenHat, kTom, kBass, kPad, kPluck, kLead };
constexpr int kHatVariants = 4; // a few different hats, so repeats do not sound stamped
// Lengths are compared in steps of 1/64 beat, so tiny float differences still find the cached
// note. Half a beat gives 32.
int LengthKey(float beats) { return static_cast<int>(std::lround(beats * 64.0f)); }
} // namespace

// Runs draw only when the key is new, so the key must hold everything the drawing depends on.
// Loudness is left out and applied in Place, which lets loud and soft hits share one sound. The
// reference points into the cache, and callers pass it straight to Place before another note can
// be added.
const std::vector<float>& MusicTrack::Note(const NoteKey& key, float seconds,
                                           const std::function<void(SoundBuffer&)>& draw) {
    for (const CachedNote& c : cache)
        if (c.key == key) return c.samples;
    SoundBuffer note(seconds, out.rate());
    draw(note);
    std::vector<float>& s = note.Samples();
    // A shorter note means less to add at every repeat. A fully silent one shrinks to nothing, and
    // Place then adds nothing.
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < 1e-5f) --end; // drop the silent tail
    s.resize(end);
    // The samples are moved out of the local buffer here, so the result has to be read from the
    // cache.
    cache.push_back(CachedNote{key, std::move(s)});
    return cache.back().samples;
}

void MusicTrack::Place(SoundBuffer& bus, float busGain, float beat, const std::vector<float>& note, float v) {
    const int begin = SampleOf(beat);
    v *= busGain;
    const int n = static_cast<int>(note.size());
    for (int i = 0; i < n; ++i) bus.AddWrapped(begin + i, v * note[i]);
}

void MusicTrack::Kick(float beat, float v) {
    Place(bed, kDrumBus, beat, Note({kKick, 0, 0, 0, 0}, 1.2f, [](SoundBuffer& b) {
              synth::Boom(b, Event{0.0f, 1.0f}, 160.0f, 48.0f, 0.03f, 0.16f);
              synth::NoiseBurst(b, Event{0.0f, 0.3f}, 0.0003f, 0.003f, 4000.0f, 2000.0f, 0.01f, false, 300u);
          }),
          v);
}

void MusicTrack::Snare(float beat, float v) {
    // The variant follows the position within the beat in quarter steps: beat 1.25 gives 5 % 4 =
    // 1, and a whole beat gives 0. The same spot in any beat therefore sounds the same.
    int variant = static_cast<int>(beat * 4) % kHatVariants;
    Place(bed, kDrumBus, beat, Note({kSnare, variant, 0, 0, 0}, 0.8f, [variant](SoundBuffer& b) {
              synth::Tone(b, Event{0.0f, 0.35f}, 200.0f, 0.001f, 0.06f, 0, 170.0f, 0.05f);
              synth::NoiseBurst(b, Event{0.0f, 0.8f}, 0.001f, 0.11f, 4200.0f, 2200.0f, 0.05f, true, 400u + variant);
          }),
          v);
}

void MusicTrack::Clap(float beat, float v) {
    Place(bed, kDrumBus, beat, Note({kClap, 0, 0, 0, 0}, 0.7f, [](SoundBuffer& b) {
              for (int k = 0; k < 3; ++k)
                  synth::NoiseBurst(b, Event{0.008f * k, 0.5f}, 0.0005f, k == 2 ? 0.09f : 0.01f, 1800.0f, 1500.0f,
                                    0.05f, true, 500u + k);
          }),
          v);
}

void MusicTrack::Hat(float beat, float v, bool open) {
    int variant = static_cast<int>(beat * 8) % kHatVariants;
    // Open and closed hats differ in decay and length, so each has its own instrument in the key.
    float tau = open ? 0.12f : 0.025f;
    Place(bed, kDrumBus, beat, Note({open ? kOpenHat : kHat, variant, 0, 0, 0}, open ? 0.9f : 0.2f, [=](SoundBuffer& b) {
              synth::NoiseBurst(b, Event{0.0f, 0.35f}, 0.0005f, tau, 9500.0f, 8000.0f, 0.05f, true, 600u + variant);
          }),
          v);
}

void MusicTrack::Tom(float beat, int midi, float v) {
    float f = static_cast<float>(wave::MidiToHz(midi));
    Place(bed, kDrumBus, beat, Note({kTom, midi, 0, 0, 0}, 1.3f, [f](SoundBuffer& b) {
              synth::Boom(b, Event{0.0f, 0.7f}, f * 1.5f, f, 0.04f, 0.18f);
          }),
          v);
}

void MusicTrack::Bass(float beat, float length, int midi, float v) {
    // Sounding for 90 percent of the written length leaves a small gap before the next note. The
    // 0.08 s added to the buffer holds the 0.06 s release.
    const float len = Seconds(length) * 0.9f;
    Place(bed, kBassBus, beat, Note({kBass, midi, 0, 0, LengthKey(length)}, len + 0.08f, [&](SoundBuffer& b) {
              const double f = wave::MidiToHz(midi), dt = f / b.rate();
              const float rate = static_cast<float>(b.rate());
              SvFilter filter;
              wave::ControlRate envelope;
              double phase = 0;
              for (int i = 0; i < b.size(); ++i) {
                  if (i % wave::ControlRate::kStep == 0)
                      filter.Set(250.0f + 1300.0f * wave::AttackDecay(i / rate, 0.005f, 0.09f), 1.3f, b.rate());
                  phase += dt;
                  float env = envelope.Next(
                      i, [&](int k) { return wave::Adsr(k / rate, 0.004f, 0.12f, 0.75f, 0.06f, len); });
                  // The sine runs at half the phase, an octave below the saw, and gives the note
                  // its weight.
                  float x = 0.7f * wave::Saw(phase, dt) + 0.5f * wave::Sine(phase * 0.5);
                  b[i] = env * filter.Low(x);
              }
          }),
          v);
}

void MusicTrack::Pad(float beat, float length, const int* notes, int count, float v) {
    // One envelope and one filter for the whole chord: the voices differ only in pitch.
    NoteKey key{kPad, count > 0 ? notes[0] : 0, count > 1 ? notes[1] : 0, count > 2 ? notes[2] : 0,
                LengthKey(length)};
    const float len = Seconds(length);
    Place(bed, kPadBus, beat, Note(key, len + 0.6f, [&](SoundBuffer& b) {
              const float rate = static_cast<float>(b.rate());
              constexpr int kMaxVoices = 6;
              double phase[kMaxVoices], step[kMaxVoices];
              int voices = 0;
              // Each note takes two voices, so six voices stop the chord after three notes and a
              // fourth is ignored. That matches the key, which also holds just the first three.
              for (int c = 0; c < count && voices + 1 < kMaxVoices; ++c)
                  for (float detune : {-0.1f, 0.1f}) {
                      step[voices] = wave::MidiToHz(notes[c] + detune) / rate;
                      phase[voices] = 0.37 * voices;
                      ++voices;
                  }
              SvFilter filter;
              filter.Set(1400.0f, 0.7f, b.rate());
              wave::ControlRate envelope;
              for (int i = 0; i < b.size(); ++i) {
                  float x = 0;
                  for (int k = 0; k < voices; ++k) {
                      phase[k] += step[k];
                      x += wave::Saw(phase[k], step[k]);
                  }
                  float env = envelope.Next(
                      i, [&](int k) { return wave::Adsr(k / rate, 0.25f, 0.5f, 0.8f, 0.55f, len); });
                  b[i] = env * filter.Low(x);
              }
          }),
          v);
}

void MusicTrack::Pluck(float beat, float length, int midi, float v) {
    Place(bed, kPluckBus, beat, Note({kPluck, midi, 0, 0, LengthKey(length)}, Seconds(length) + 0.25f, [&](SoundBuffer& b) {
              const double f = wave::MidiToHz(midi), dt = f / b.rate();
              // The decay is stepped only once the 2 ms ramp is over, so it starts from the top.
              // If the ramp rounds to no samples, the first branch is never taken and nothing is
              // divided by zero.
              const int attack = b.SampleAt(0.002f);
              wave::Decay decay(0.12f, b.rate());
              double phase = 0;
              for (int i = 0; i < b.size(); ++i) {
                  phase += dt;
                  float env = i < attack ? static_cast<float>(i) / attack : decay.Next();
                  b[i] = env * (0.6f * wave::Triangle(phase) + 0.25f * wave::Pulse(phase, dt, 0.25));
              }
          }),
          v);
}

void MusicTrack::Lead(float beat, float length, int midi, float v) {
    const float len = Seconds(length) * 0.92f;
    // The gain is 1 because Mix scales the dry lead and its echo together.
    Place(lead, 1.0f, beat, Note({kLead, midi, 0, 0, LengthKey(length)}, len + 0.2f, [&](SoundBuffer& b) {
              const double f = wave::MidiToHz(midi);
              const float rate = static_cast<float>(b.rate());
              SvFilter filter;
              filter.Set(3200.0f, 0.9f, b.rate());
              wave::ControlRate vibrato, envelope;
              double phase = 0;
              for (int i = 0; i < b.size(); ++i) {
                  // Vibrato creeps in on held notes.
                  float bend = vibrato.Next(i, [&](int k) {
                      float t = k / rate;
                      // No vibrato for the first 0.18 s, then it grows to 0.4 percent of the pitch
                      // by 0.43 s, so short notes stay straight.
                      return std::clamp((t - 0.18f) / 0.25f, 0.0f, 1.0f) * 0.004f * wave::Sine(5.5 * t);
                  });
                  double dt = f * (1.0 + bend) / b.rate();
                  phase += dt;
                  float env = envelope.Next(
                      i, [&](int k) { return wave::Adsr(k / rate, 0.01f, 0.2f, 0.7f, 0.15f, len); });
                  float x = 0.55f * wave::Pulse(phase, dt, 0.35) + 0.35f * wave::Saw(phase * 1.003, dt);
                  b[i] = env * filter.Low(x);
              }
          }),
          v);
}

void MusicTrack::Melody(const MelodyNote* notes, int count, float v) {
    for (int k = 0; k < count; ++k) Lead(BarBeat(notes[k].bar, notes[k].beat), notes[k].length, notes[k].midi, v);
}

void MusicTrack::Mix(float echoBeats, float echoFeedback) {
    // The echo runs round the loop three times, so the repeats that cross the end come in at the start.
    const int n = out.size();
    const int delay = SampleOf(echoBeats);
    const std::vector<float>& dry = lead.Samples();
    std::vector<float> wet(static_cast<size_t>(n), 0.0f);
    // A delay longer than the loop is brought back inside it, so one added n is enough to wrap the
    // index below. The buffer must not be empty, as this divides by its size.
    const int shift = delay % n;
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < n; ++i) {
            int j = i - shift;
            // The echo feeds on its own earlier output. Near the start j wraps to the end and
            // reads the pass before: with n = 8 and a shift of 3, sample 1 reads sample 6. The
            // feedback should stay below 1, or the repeats do not die away.
            wet[i] = dry[i] + echoFeedback * wet[j < 0 ? j + n : j];
        }
    // Three quarters dry, and the echo's repeats at 0.35.
    for (int i = 0; i < n; ++i) {
        // The wet signal already contains the dry one, so the direct lead totals 0.4 + 0.35 =
        // 0.75.
        float x = bed[i] + kLeadBus * (0.4f * dry[i] + 0.35f * wet[i]);
        out[i] += wave::Drive(x, 1.3f);
    }
}

} // namespace content
