#pragma once
// A small sequencer for the music loops: drums, bass, pad and arpeggio placed by beat straight
// into one bed at their bus levels, the lead on a bus of its own for its echo. Few full-length
// buffers: a track's working memory is the largest the game takes. Every note's tail wraps round the loop and the lead's echo runs round it too,
// so the tracks loop without a seam. A note is drawn once and placed again wherever it recurs.
#include <array>
#include <functional>
#include <vector>

#include "content/audio/SoundBuffer.h"

namespace content {

struct MelodyNote {
    int bar;
    float beat;
    float length; // beats
    int midi;
};

class MusicTrack {
public:
    static constexpr int kBeatsPerBar = 4;
    static float LengthSeconds(int bars, float bpm) { return bars * kBeatsPerBar * 60.0f / bpm; }

    MusicTrack(SoundBuffer& out, float bpm);

    void Kick(float beat, float velocity);
    void Snare(float beat, float velocity);
    void Clap(float beat, float velocity);
    void Hat(float beat, float velocity, bool open = false);
    void Tom(float beat, int midi, float velocity);
    void Bass(float beat, float length, int midi, float velocity);
    void Pad(float beat, float length, const int* notes, int count, float velocity);
    void Pluck(float beat, float length, int midi, float velocity);
    void Lead(float beat, float length, int midi, float velocity);
    void Melody(const MelodyNote* notes, int count, float velocity);

    // Mixes the buses into the output buffer; the echo delay is in beats.
    void Mix(float echoBeats, float echoFeedback);

    float BarBeat(int bar, float beat) const { return static_cast<float>(bar * kBeatsPerBar) + beat; }

private:
    using NoteKey = std::array<int, 5>; // instrument, up to three pitches, length
    struct CachedNote {
        NoteKey key;
        std::vector<float> samples;
    };

    int SampleOf(float beat) const;
    float Seconds(float beats) const { return beats * 60.0f / bpm; }
    // The note for a key, drawn at full velocity into a buffer of `seconds` the first time.
    const std::vector<float>& Note(const NoteKey& key, float seconds, const std::function<void(SoundBuffer&)>& draw);
    void Place(SoundBuffer& bus, float busGain, float beat, const std::vector<float>& note, float velocity);

    SoundBuffer& out;
    float bpm;
    SoundBuffer bed, lead;
    std::vector<CachedNote> cache;
};

} // namespace content
