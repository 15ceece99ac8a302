#include "content/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "content/audio/SoundRecipes.h"
#include "engine/core/Log.h"
#include "engine/platform/ThreadPriority.h"

namespace content {

namespace {
constexpr unsigned kMaxSynthThreads = 4;

// `made` is the bank; `drawer` the thread drawing its clips, started once. `effectsDrawn` is
// set (under `preparing`) when every effect is published.
std::mutex preparing;
std::condition_variable effectsReady;
SoundBank* made = nullptr;
std::thread drawer;
bool drawing = false, effectsDrawn = false;

void JoinAtExit() {
    std::thread t;
    {
        std::lock_guard<std::mutex> guard(preparing);
        t = std::move(drawer);
    }
    if (t.joinable()) t.join();
}

// Runs `work(i)` for every index on a few threads, each below the game's priority.
template <typename F> void ForEachInParallel(size_t count, F&& work) {
    std::atomic<size_t> next{0};
    auto loop = [&] {
        engine::ThreadPriority::LowerCurrent();
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxSynthThreads);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads && t < count; ++t) pool.emplace_back(loop);
    loop();
    for (std::thread& t : pool) t.join();
}

bool IsMusic(const SoundRecipe& recipe) {
    for (const SoundRecipe& m : MusicRecipes())
        if (&m == &recipe || std::string(m.name) == recipe.name) return true;
    return false;
}

double SecondsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// A run that ends early must not leave threads running while statics go: the recipe tables are
// made first, so the join registered after them runs before they are torn down. Called under
// the `preparing` lock.
void EnsureJoinAtExit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    AllSoundRecipes();
    std::atexit(JoinAtExit);
}

} // namespace

// Under the `preparing` lock.
SoundBank& SoundBank::Made() {
    if (!made) {
        EnsureJoinAtExit();
        made = new SoundBank();
    }
    return *made;
}

void SoundBank::StartPreparing() {
    std::lock_guard<std::mutex> guard(preparing);
    SoundBank& bank = Made();
    if (drawing) return;
    drawing = true;
    drawer = std::thread([&bank] { bank.DrawAll(); });
}

// The bank lives for the whole process; it is never torn down while a mixer may still read it.
SoundBank& SoundBank::Instance() {
    std::unique_lock<std::mutex> guard(preparing);
    SoundBank& bank = Made();
    effectsReady.wait(guard, [] { return !drawing || effectsDrawn; });
    return bank;
}

std::vector<float> SoundBank::Draw(const SoundRecipe& recipe) {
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
    return std::move(buffer.Samples());
}

std::shared_ptr<const engine::AudioClip> SoundBank::Synthesize(const SoundRecipe& recipe) {
    return std::make_shared<const engine::AudioClip>(recipe.name, SoundBuffer::kRate, Draw(recipe));
}

SoundBank::SoundBank() {
    for (const SoundRecipe& r : AllSoundRecipes())
        clips[r.name] = engine::AudioClip::Pending(r.name, SoundBuffer::kRate, SoundBuffer(0).SampleAt(r.seconds));
}

void SoundBank::DrawAll() {
    engine::ThreadPriority::LowerCurrent();
    auto begin = std::chrono::steady_clock::now();
    std::vector<const SoundRecipe*> effects, music;
    for (const SoundRecipe& r : AllSoundRecipes()) (IsMusic(r) ? music : effects).push_back(&r);
    ForEachInParallel(effects.size(), [&](size_t i) { clips[effects[i]->name]->Publish(Draw(*effects[i])); });
    synthesisSeconds = SecondsSince(begin);
    char line[112];
    std::snprintf(line, sizeof line, "audio: %d clips synthesized in %.0f ms, the music follows",
                  static_cast<int>(effects.size()), synthesisSeconds * 1000);
    engine::Log::Info(line);
    {
        std::lock_guard<std::mutex> guard(preparing);
        effectsDrawn = true;
    }
    effectsReady.notify_all();
    for (const SoundRecipe* r : music) clips[r->name]->Publish(Draw(*r));
    completeSeconds = SecondsSince(begin);
}

void SoundBank::WaitUntilComplete() {
    StartPreparing();
    std::thread t;
    {
        std::lock_guard<std::mutex> guard(preparing);
        t = std::move(drawer);
    }
    if (t.joinable()) t.join();
}
bool SoundBank::IsComplete() {
    for (const auto& [name, clip] : clips)
        if (!clip->IsReady()) return false;
    return true;
}

double SoundBank::CompleteSeconds() {
    WaitUntilComplete();
    return completeSeconds;
}

std::shared_ptr<const engine::AudioClip> SoundBank::Get(const std::string& name) const {
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    engine::Log::Warning("audio: no clip named '" + name + "'; that sound stays silent");
    return nullptr;
}

} // namespace content
