// The music: a relaxed menu loop, two run loops and a driving boss-fight loop, each eight bars.
#include <array>
#include <cstddef>

#include "content/audio/MusicTrack.h"
#include "content/audio/SoundNames.h"
#include "content/audio/SoundRecipes.h"

namespace content {

namespace {
// Every chord table below has this many rows and the melodies number their bars 0 to 7. A larger
// value would still compile, but the added rows would be zero-filled, giving chords made of note
// 0.
constexpr int kBars = 8;
// Each tempo is used twice, by its draw function's MusicTrack and by its recipe's length in
// MusicRecipes(). The two must agree for the buffer to hold exactly 32 beats: 32 * 60 / 100 gives
// 19.2 s for the menu, and 128 bpm gives 15 s.
constexpr float kMenuBpm = 100.0f, kRun1Bpm = 128.0f, kRun2Bpm = 120.0f, kBossBpm = 140.0f;

// Pitches are MIDI note numbers, so adding 12 anywhere below moves a note up an octave and adding
// 7 moves it up a fifth.
struct Chord {
    // The bass lines are built from this note alone, so it need not be the lowest pad tone: {41,
    // {57, 60, 65}} has an F in the bass under a pad that starts on A.
    int root;                 // bass note
    std::array<int, 3> tones; // pad voicing
};

// N is deduced from the table, so there is one pad chord per row. Each lasts 4 beats, a whole bar,
// so one chord gives way to the next at the bar line; the tone count of 3 has to match the size of
// Chord::tones.
template <std::size_t N> void Chords(MusicTrack& m, const Chord (&chords)[N], float padVelocity) {
    for (std::size_t bar = 0; bar < N; ++bar)
        m.Pad(m.BarBeat(static_cast<int>(bar), 0), 4.0f, chords[bar].tones.data(), 3, padVelocity);
}

// --- menu: C major, unhurried ---
void DrawMenuMusic(SoundBuffer& out) {
    MusicTrack m(out, kMenuBpm);
    const Chord chords[kBars] = {{36, {60, 64, 67}}, {33, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}},
                                 {36, {60, 64, 67}}, {33, {57, 60, 64}}, {38, {57, 62, 65}}, {43, {59, 62, 67}}};
    Chords(m, chords, 0.5f);
    for (int bar = 0; bar < kBars; ++bar) {
        int root = chords[bar].root;
        // The four bass notes last 1.5 + 0.5 + 1 + 1 beats and so fill the bar without a gap. Over
        // root 36 they are 36, 36, 43 and 48: root twice, fifth, octave.
        m.Bass(m.BarBeat(bar, 0), 1.5f, root, 0.8f);
        m.Bass(m.BarBeat(bar, 1.5f), 0.5f, root, 0.6f);
        m.Bass(m.BarBeat(bar, 2), 1.0f, root + 7, 0.7f);
        m.Bass(m.BarBeat(bar, 3), 1.0f, root + 12, 0.6f);
        m.Kick(m.BarBeat(bar, 0), 0.8f);
        m.Kick(m.BarBeat(bar, 2), 0.7f);
        m.Snare(m.BarBeat(bar, 1), 0.45f);
        m.Snare(m.BarBeat(bar, 3), 0.5f);
        // Odd steps fall between the beats and are the louder ones, which puts the hat's accent on
        // the off-beat.
        for (int e = 0; e < 8; ++e) m.Hat(m.BarBeat(bar, 0.5f * e), e % 2 ? 0.45f : 0.25f);
        // Counts the chord tones to space them half a beat apart: over the first chord 72, 76 and
        // 79 land on beats 0, 0.5 and 1, then more softly on 2, 2.5 and 3.
        int k = 0;
        for (int tone : chords[bar].tones) {
            m.Pluck(m.BarBeat(bar, 0.5f * k), 0.5f, tone + 12, 0.5f);
            m.Pluck(m.BarBeat(bar, 2.0f + 0.5f * k), 0.5f, tone + 12, 0.4f);
            ++k;
        }
        // The three-note runs leave beats 1.5 and 3.5 empty; the middle tone fills both, so the
        // eighth notes go on unbroken.
        m.Pluck(m.BarBeat(bar, 1.5f), 0.5f, chords[bar].tones[1] + 12, 0.35f);
        m.Pluck(m.BarBeat(bar, 3.5f), 0.5f, chords[bar].tones[1] + 12, 0.3f);
    }
    // The lengths in each bar add up to 4 beats, so the lead neither overlaps itself nor leaves a
    // hole. Keep that sum when changing a row, and check the pitches against the same bar of the
    // chord table.
    static const MelodyNote melody[] = {
        {0, 0, 1, 76},    {0, 1, 0.5f, 79}, {0, 1.5f, 0.5f, 81}, {0, 2, 1.5f, 79}, {0, 3.5f, 0.5f, 76},
        {1, 0, 1, 72},    {1, 1, 1, 76},    {1, 2, 1, 74},       {1, 3, 1, 72},
        {2, 0, 0.5f, 69}, {2, 0.5f, 0.5f, 72}, {2, 1, 1.5f, 77}, {2, 2.5f, 0.5f, 76}, {2, 3, 1, 74},
        {3, 0, 1, 74},    {3, 1, 1, 71},    {3, 2, 2, 67},
        {4, 0, 1, 76},    {4, 1, 0.5f, 79}, {4, 1.5f, 1.5f, 84}, {4, 3, 0.5f, 83}, {4, 3.5f, 0.5f, 81},
        {5, 0, 1, 79},    {5, 1, 1, 76},    {5, 2, 1.5f, 81},    {5, 3.5f, 0.5f, 79},
        {6, 0, 1, 77},    {6, 1, 0.5f, 76}, {6, 1.5f, 0.5f, 74}, {6, 2, 1, 77},    {6, 3, 1, 81},
        {7, 0, 1.5f, 79}, {7, 1.5f, 0.5f, 77}, {7, 2, 1, 74},    {7, 3, 1, 71},
    };
    m.Melody(melody, sizeof(melody) / sizeof(melody[0]), 0.8f);
    // Comes after all the notes, since this is the step that brings the buses together in the
    // output. At 100 bpm an echo of 0.75 beats is 0.45 s.
    m.Mix(0.75f, 0.35f);
}

// --- run 1: A minor, four on the floor ---
void DrawRunMusic1(SoundBuffer& out) {
    MusicTrack m(out, kRun1Bpm);
    const Chord chords[kBars] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {36, {55, 60, 64}}, {43, {55, 59, 62}},
                                 {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {56, 59, 64}}};
    Chords(m, chords, 0.4f);
    for (int bar = 0; bar < kBars; ++bar) {
        int root = chords[bar].root;
        // Steps 2 and 6, which are beats 1 and 3, jump up an octave: root 45 gives 45 45 57 45,
        // twice a bar. Notes between the beats are softer.
        for (int e = 0; e < 8; ++e) m.Bass(m.BarBeat(bar, 0.5f * e), 0.5f, e % 4 == 2 ? root + 12 : root, e % 2 ? 0.6f : 0.8f);
        for (int b = 0; b < 4; ++b) m.Kick(m.BarBeat(bar, static_cast<float>(b)), 0.9f);
        m.Snare(m.BarBeat(bar, 1), 0.7f);
        m.Snare(m.BarBeat(bar, 3), 0.75f);
        // Sixteenth notes, with the accent halfway between beats (s = 2, 6, 10, 14). The last of
        // those, at beat 3.5, is the open hat.
        for (int s = 0; s < 16; ++s) m.Hat(m.BarBeat(bar, 0.25f * s), s % 4 == 2 ? 0.55f : 0.25f, s == 14);
        // An extra soft snare at the end of bars 3 and 7 leads into the second half and back to
        // the loop's start.
        if (bar % 4 == 3) m.Snare(m.BarBeat(bar, 3.75f), 0.4f);
    }
    // Bar 7 spells out its chord, {56, 59, 64}, in higher octaves: 80, 76, 71, 68. Changing that
    // chord means changing these notes too.
    static const MelodyNote melody[] = {
        {0, 0, 0.5f, 69}, {0, 0.5f, 0.5f, 72}, {0, 1, 1, 76},    {0, 2, 0.5f, 74}, {0, 2.5f, 0.5f, 72}, {0, 3, 1, 74},
        {1, 0, 0.5f, 72}, {1, 0.5f, 0.5f, 69}, {1, 1, 1, 77},    {1, 2, 1, 76},    {1, 3, 1, 72},
        {2, 0, 0.5f, 67}, {2, 0.5f, 0.5f, 72}, {2, 1, 0.5f, 76}, {2, 1.5f, 1.5f, 79}, {2, 3, 0.5f, 76}, {2, 3.5f, 0.5f, 74},
        {3, 0, 1.5f, 74}, {3, 1.5f, 0.5f, 71}, {3, 2, 1, 67},    {3, 3, 1, 71},
        {4, 0, 0.75f, 81}, {4, 0.75f, 0.75f, 79}, {4, 1.5f, 0.5f, 76}, {4, 2, 1, 81}, {4, 3, 1, 84},
        {5, 0, 0.5f, 81}, {5, 0.5f, 0.5f, 79}, {5, 1, 1, 77},    {5, 2, 1, 72},    {5, 3, 1, 77},
        {6, 0, 0.5f, 79}, {6, 0.5f, 0.5f, 77}, {6, 1, 1, 74},    {6, 2, 1, 79},    {6, 3, 1, 83},
        {7, 0, 1.5f, 80}, {7, 1.5f, 0.5f, 76}, {7, 2, 1, 71},    {7, 3, 1, 68},
    };
    m.Melody(melody, sizeof(melody) / sizeof(melody[0]), 0.8f);
    m.Mix(0.75f, 0.3f);
}

// --- run 2: E minor, syncopated ---
void DrawRunMusic2(SoundBuffer& out) {
    MusicTrack m(out, kRun2Bpm);
    const Chord chords[kBars] = {{40, {55, 59, 64}}, {36, {55, 60, 64}}, {43, {55, 59, 62}}, {38, {54, 57, 62}},
                                 {40, {55, 59, 64}}, {36, {55, 60, 64}}, {38, {54, 57, 62}}, {35, {54, 59, 63}}};
    Chords(m, chords, 0.4f);
    for (int bar = 0; bar < kBars; ++bar) {
        int root = chords[bar].root;
        // The bass rests from beat 1 to 1.5 and from 2.75 to 3, which makes the syncopation; the
        // snare on beat 1 falls in the first rest.
        m.Bass(m.BarBeat(bar, 0), 0.75f, root, 0.85f);
        m.Bass(m.BarBeat(bar, 0.75f), 0.25f, root, 0.6f);
        m.Bass(m.BarBeat(bar, 1.5f), 0.5f, root + 7, 0.7f);
        m.Bass(m.BarBeat(bar, 2), 0.75f, root, 0.85f);
        m.Bass(m.BarBeat(bar, 3), 0.5f, root + 12, 0.7f);
        m.Bass(m.BarBeat(bar, 3.5f), 0.5f, root + 7, 0.6f);
        // Each of these kicks coincides with the start of a bass note, so moving one calls for
        // moving the other.
        for (float b : {0.0f, 1.5f, 2.0f, 3.5f}) m.Kick(m.BarBeat(bar, b), 0.9f);
        m.Snare(m.BarBeat(bar, 1), 0.7f);
        m.Clap(m.BarBeat(bar, 3), 0.7f);
        // Layered under the clap on the same beat, hence softer than the snare on beat 1.
        m.Snare(m.BarBeat(bar, 3), 0.5f);
        // The hat opens just once every two bars, at beat 3.5 of the odd bars.
        for (int e = 0; e < 8; ++e) m.Hat(m.BarBeat(bar, 0.5f * e), e % 2 ? 0.5f : 0.3f, e == 7 && bar % 2 == 1);
        m.Hat(m.BarBeat(bar, 3.75f), 0.3f);
    }
    static const MelodyNote melody[] = {
        {0, 0, 0.5f, 76}, {0, 0.5f, 0.5f, 79}, {0, 1, 0.5f, 83}, {0, 1.5f, 0.5f, 81}, {0, 2, 1, 79}, {0, 3, 0.5f, 78}, {0, 3.5f, 0.5f, 76},
        {1, 0, 0.5f, 76}, {1, 0.5f, 0.5f, 79}, {1, 1, 1, 84},    {1, 2, 0.5f, 83}, {1, 2.5f, 0.5f, 79}, {1, 3, 1, 76},
        {2, 0, 0.5f, 74}, {2, 0.5f, 0.5f, 79}, {2, 1, 1, 83},    {2, 2, 0.5f, 81}, {2, 2.5f, 0.5f, 79}, {2, 3, 1, 74},
        {3, 0, 1, 78},    {3, 1, 1, 81},       {3, 2, 1.5f, 86}, {3, 3.5f, 0.5f, 84},
        {4, 0, 1, 83},    {4, 1, 0.5f, 79},    {4, 1.5f, 0.5f, 76}, {4, 2, 0.5f, 83}, {4, 2.5f, 0.5f, 84}, {4, 3, 1, 83},
        {5, 0, 0.5f, 81}, {5, 0.5f, 0.5f, 79}, {5, 1, 1, 76},    {5, 2, 1, 79},    {5, 3, 1, 84},
        {6, 0, 1, 81},    {6, 1, 0.5f, 78},    {6, 1.5f, 0.5f, 74}, {6, 2, 1, 81},   {6, 3, 1, 86},
        {7, 0, 1, 87},    {7, 1, 1, 83},       {7, 2, 1, 78},    {7, 3, 1, 75},
    };
    m.Melody(melody, sizeof(melody) / sizeof(melody[0]), 0.8f);
    // Half a beat at 120 bpm repeats the lead after 0.25 s, on the eighth-note grid of the melody.
    m.Mix(0.5f, 0.3f);
}

// --- boss: D minor, galloping bass and toms ---
void DrawBossMusic(SoundBuffer& out) {
    MusicTrack m(out, kBossBpm);
    const Chord chords[kBars] = {{38, {62, 65, 69}}, {38, {62, 65, 69}}, {34, {58, 62, 65}}, {36, {60, 64, 67}},
                                 {38, {62, 65, 69}}, {38, {62, 65, 69}}, {43, {58, 62, 67}}, {45, {57, 61, 64}}};
    Chords(m, chords, 0.35f);
    for (int bar = 0; bar < kBars; ++bar) {
        int root = chords[bar].root;
        for (int b = 0; b < 4; ++b) {
            // Gallop: long, short, short.
            m.Bass(m.BarBeat(bar, b + 0.0f), 0.5f, root, 0.85f);
            // The short notes complete the beat (0.5 + 0.25 + 0.25), the first an octave up: root
            // 38 gives 38, 50, 38.
            m.Bass(m.BarBeat(bar, b + 0.5f), 0.25f, root + 12, 0.6f);
            m.Bass(m.BarBeat(bar, b + 0.75f), 0.25f, root, 0.65f);
            m.Kick(m.BarBeat(bar, static_cast<float>(b)), 0.9f);
        }
        m.Kick(m.BarBeat(bar, 2.5f), 0.7f);
        m.Snare(m.BarBeat(bar, 1), 0.8f);
        m.Snare(m.BarBeat(bar, 3), 0.8f);
        for (int s = 0; s < 16; ++s) m.Hat(m.BarBeat(bar, 0.25f * s), s % 2 ? 0.25f : 0.4f);
        int k = 0;
        for (int e = 0; e < 8; ++e) {
            int tone = chords[bar].tones[k % 3];
            m.Pluck(m.BarBeat(bar, 0.5f * e), 0.25f, tone + 12, 0.45f);
            k += (e % 2) ? 2 : 1;
        }
        // Bars 3 and 7 end in a falling tom fill, four sixteenths from beat 3 to 3.75.
        if (bar % 4 == 3) {
            const int toms[] = {50, 47, 45, 43};
            for (int t = 0; t < 4; ++t) m.Tom(m.BarBeat(bar, 3.0f + 0.25f * t), toms[t], 0.8f);
        }
    }
    static const MelodyNote melody[] = {
        {0, 0, 1.5f, 74}, {0, 1.5f, 0.5f, 77}, {0, 2, 2, 81},
        {1, 0, 0.5f, 79}, {1, 0.5f, 0.5f, 77}, {1, 1, 1, 76},    {1, 2, 1, 77},    {1, 3, 1, 74},
        {2, 0, 1, 74},    {2, 1, 1, 77},       {2, 2, 1.5f, 82}, {2, 3.5f, 0.5f, 81},
        {3, 0, 1, 79},    {3, 1, 1, 76},       {3, 2, 1, 72},    {3, 3, 1, 76},
        {4, 0, 1.5f, 81}, {4, 1.5f, 0.5f, 79}, {4, 2, 1, 77},    {4, 3, 1, 81},
        {5, 0, 1, 86},    {5, 1, 0.5f, 84},    {5, 1.5f, 0.5f, 81}, {5, 2, 1, 77}, {5, 3, 1, 74},
        {6, 0, 1, 82},    {6, 1, 0.5f, 81},    {6, 1.5f, 0.5f, 79}, {6, 2, 1, 74}, {6, 3, 1, 79},
        {7, 0, 1, 85},    {7, 1, 1, 81},       {7, 2, 1, 76},    {7, 3, 1, 73},
    };
    m.Melody(melody, sizeof(melody) / sizeof(melody[0]), 0.75f);
    m.Mix(0.75f, 0.25f);
}
} // namespace

// The table is built on the first call and the same one is returned afterwards, so references to
// its entries stay valid. SoundBank compares against it to tell music from effects and to leave
// the music until last.
const std::vector<SoundRecipe>& MusicRecipes() {
    // The `true` marks a loop, so SoundBank::Draw joins the ends instead of fading them, which
    // would leave a dip at each repeat; 0.8 is the peak each track is scaled to.
    static const std::vector<SoundRecipe> recipes = {
        {sound::kMenuMusic, MusicTrack::LengthSeconds(kBars, kMenuBpm), true, 0.8f, DrawMenuMusic},
        {sound::kRunMusic1, MusicTrack::LengthSeconds(kBars, kRun1Bpm), true, 0.8f, DrawRunMusic1},
        {sound::kRunMusic2, MusicTrack::LengthSeconds(kBars, kRun2Bpm), true, 0.8f, DrawRunMusic2},
        {sound::kBossMusic, MusicTrack::LengthSeconds(kBars, kBossBpm), true, 0.8f, DrawBossMusic},
    };
    return recipes;
}

} // namespace content
