#pragma once
// Every synthesized clip, made once per process and kept across scene changes. Recipes are
// independent, so they are drawn on a few threads at once; StartPreparing() at launch lets that
// happen behind the logo. The first Instance() waits for the effects; the music, slowest to
// draw, is handed out at once as pending clips and published when drawn.
#include <map>
#include <memory>
#include <string>

#include "content/audio/SoundRecipe.h"
#include "engine/audio/AudioClip.h"

namespace content {

class SoundBank {
public:
    static constexpr float kLoopZeroSearchSeconds = 0.025f;
    static constexpr float kFadeInSeconds = 0.002f;
    static constexpr float kFadeOutSeconds = 0.01f;

    static SoundBank& Instance();
    // Starts synthesis in the background and returns at once. Safe to call more than once.
    static void StartPreparing();

    // Null (and a log line) for an unknown name.
    std::shared_ptr<const engine::AudioClip> Get(const std::string& name) const;
    int ClipCount() const { return static_cast<int>(clips.size()); }
    // How long the first Instance() had to wait (the effects), and how long until every clip.
    double SynthesisSeconds() const { return synthesisSeconds; }
    double CompleteSeconds();
    // Blocks until the music is drawn too: for recordings, tools and tests.
    void WaitUntilComplete();
    bool IsComplete();

    // Draws and finishes one recipe: DC removed, edges faded or loop joined, level set.
    static std::shared_ptr<const engine::AudioClip> Synthesize(const SoundRecipe& recipe);

private:
    SoundBank();
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> clips;
    double synthesisSeconds = 0;
    double completeSeconds = 0;
};

} // namespace content
