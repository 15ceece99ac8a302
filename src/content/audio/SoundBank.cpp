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
std::mutex filling;
std::thread musicFiller;

void JoinFiller() {
    std::lock_guard<std::mutex> guard(filling);
    if (musicFiller.joinable()) musicFiller.join();
}

void JoinAtExit() {
    {
        std::lock_guard<std::mutex> guard(preparing);
        if (preparer.joinable()) preparer.join();
    }
    JoinFiller();
}

// Runs `work(i)` for every index on a few threads.
template <typename F> void ForEachInParallel(size_t count, F&& work) {
    std::atomic<size_t> next{0};
    auto loop = [&] {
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

void EnsureJoinAtExit();
} // namespace

namespace {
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

void SoundBank::StartPreparing() {
    std::lock_guard<std::mutex> guard(preparing);
    if (made || preparer.joinable()) return;
    EnsureJoinAtExit();
    preparer = std::thread([] { made = new SoundBank(); });
}

// The bank lives for the whole process; it is never torn down while a mixer may still read it.
SoundBank& SoundBank::Instance() {
    std::lock_guard<std::mutex> guard(preparing);
    if (preparer.joinable()) preparer.join();
    if (!made) {
        EnsureJoinAtExit();
        made = new SoundBank();
    }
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
    std::vector<const SoundRecipe*> now, later;
    for (const SoundRecipe& r : AllSoundRecipes()) (IsMusic(r) ? later : now).push_back(&r);

    std::vector<std::shared_ptr<const engine::AudioClip>> effects(now.size());
    ForEachInParallel(now.size(), [&](size_t i) { effects[i] = Synthesize(*now[i]); });
    for (size_t i = 0; i < now.size(); ++i) clips[now[i]->name] = effects[i];

    std::vector<std::shared_ptr<engine::AudioClip>> pending;
    for (const SoundRecipe* r : later) {
        pending.push_back(engine::AudioClip::Pending(r->name, SoundBuffer::kRate, SoundBuffer(r->seconds).size()));
        clips[r->name] = pending.back();
    }
    synthesisSeconds = SecondsSince(begin);
    char line[112];
    std::snprintf(line, sizeof line, "audio: %d clips synthesized in %.0f ms, the music follows",
                  static_cast<int>(now.size()), synthesisSeconds * 1000);
    engine::Log::Info(line);

    std::lock_guard<std::mutex> guard(filling);
    musicFiller = std::thread([this, later, pending, begin] {
        ForEachInParallel(later.size(), [&](size_t i) { pending[i]->Publish(Synthesize(*later[i])->Samples()); });
        completeSeconds = SecondsSince(begin);
    });
}

void SoundBank::WaitUntilComplete() { JoinFiller(); }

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
