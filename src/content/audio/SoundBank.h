#pragma once
// Every synthesized clip, made once per process and kept across scene changes. The bank hands
// out every clip at once, with its length, as a pending clip that holds no samples; only
// StartPreparing() (at a launch that can be heard) draws them, behind the logo and at low
// priority: the effects first, on a few threads, then the music one track at a time, since a
// track's working buffers are the largest memory the game ever takes. Once drawing has begun,
// the first Instance() waits for the effects. A run that plays nothing draws nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/SoundRecipe.h"
#include "engine/audio/AudioClip.h"

namespace content {

class SoundBank {
public:
    static constexpr float kLoopZeroSearchSeconds = 0.025f;
    static constexpr float kFadeInSeconds = 0.002f;
    static constexpr float kFadeOutSeconds = 0.01f;

    static SoundBank& Instance();
    // Starts drawing every clip in the background and returns at once. Safe to call more than once.
    static void StartPreparing();

    // Null (and a log line) for an unknown name.
    std::shared_ptr<const engine::AudioClip> Get(const std::string& name) const;
    int ClipCount() const { return static_cast<int>(clips.size()); }
    // How long the first Instance() had to wait (the effects), and how long until every clip.
    double SynthesisSeconds() const { return synthesisSeconds; }
    double CompleteSeconds();
    // Draws every clip if nobody has asked yet, and blocks until the music is drawn too: for
    // recordings, tools and tests.
    void WaitUntilComplete();
    bool IsComplete();

    // Draws and finishes one recipe: DC removed, edges faded or loop joined, level set.
    static std::shared_ptr<const engine::AudioClip> Synthesize(const SoundRecipe& recipe);

private:
    SoundBank();
    static SoundBank& Made();
    static std::vector<float> Draw(const SoundRecipe& recipe);
    void DrawAll(); // on the drawing thread
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    double synthesisSeconds = 0;
    double completeSeconds = 0;
};

} // namespace content
