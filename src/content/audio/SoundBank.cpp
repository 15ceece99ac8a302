#include "content/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "content/audio/SoundRecipes.h"
#include "engine/core/Log.h"

namespace content {

namespace {
constexpr unsigned kMaxSynthThreads = 4;

std::mutex preparing;
std::thread preparer;
SoundBank* made = nullptr;

void JoinAtExit() {
    std::lock_guard<std::mutex> guard(preparing);
    if (preparer.joinable()) preparer.join();
}
} // namespace

void SoundBank::StartPreparing() {
    std::lock_guard<std::mutex> guard(preparing);
    if (made || preparer.joinable()) return;
    // A run that ends early must not leave the thread running while statics go: the recipe
    // tables are made first, so the join registered after them runs before they are torn down.
    AllSoundRecipes();
    static bool joinRegistered = false;
    if (!joinRegistered) {
        joinRegistered = true;
        std::atexit(JoinAtExit);
    }
    preparer = std::thread([] { made = new SoundBank(); });
}

// The bank lives for the whole process; it is never torn down while a mixer may still read it.
SoundBank& SoundBank::Instance() {
    std::lock_guard<std::mutex> guard(preparing);
    if (preparer.joinable()) preparer.join();
    if (!made) made = new SoundBank();
    return *made;
}

std::shared_ptr<const engine::AudioClip> SoundBank::Synthesize(const SoundRecipe& recipe) {
    SoundBuffer buffer(recipe.seconds);
    recipe.draw(buffer);
    if (recipe.loop) {
        buffer.RemoveDcLooped();
        buffer.RotateToZeroCrossing(kLoopZeroSearchSeconds);
    } else {
        buffer.RemoveDc();
        buffer.FadeEdges(kFadeInSeconds, kFadeOutSeconds);
    }
    buffer.Normalize(recipe.peak);
    return std::make_shared<const engine::AudioClip>(recipe.name, buffer.rate(), std::move(buffer.Samples()));
}

SoundBank::SoundBank() {
    auto begin = std::chrono::steady_clock::now();
    const std::vector<SoundRecipe>& recipes = AllSoundRecipes();
    std::vector<std::shared_ptr<const engine::AudioClip>> made(recipes.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < recipes.size(); i = next++) made[i] = Synthesize(recipes[i]);
    };
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxSynthThreads);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (size_t i = 0; i < recipes.size(); ++i) clips[recipes[i].name] = made[i];
    synthesisSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    char line[96];
    std::snprintf(line, sizeof line, "audio: %d clips synthesized in %.0f ms", ClipCount(), synthesisSeconds * 1000);
    engine::Log::Info(line);
}

std::shared_ptr<const engine::AudioClip> SoundBank::Get(const std::string& name) const {
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    engine::Log::Warning("audio: no clip named '" + name + "'; that sound stays silent");
    return nullptr;
}

} // namespace content
