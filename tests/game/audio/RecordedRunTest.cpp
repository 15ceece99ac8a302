#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/PreferenceStore.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"
#include "helpers/WavFile.h"

// Listens to a whole bot session recorded with --record-audio. The same seed is flown three
// times: as is, with effects muted and with music muted. Mutes change nothing in the game, so
// subtracting a muted recording from the full one leaves exactly the muted part to measure.
namespace {
constexpr int kFrames = 3600;
constexpr float kFrameRate = 60.0f;
constexpr float kWindow = 0.5f;
constexpr float kAudible = 0.01f;

struct Flight {
    nlohmann::json summary;
    testing_audio::WavFile wav;
};

std::string Folder(const std::string& name) {
    auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

Flight Fly(const std::string& name, bool sfxMute, bool musicMute) {
    std::string profile = Folder(name);
    if (sfxMute || musicMute) {
        engine::PreferenceStore::Open(profile);
        game::SaveHelper::SaveBool(game::SaveConstants::sfxMute, sfxMute);
        game::SaveHelper::SaveBool(game::SaveConstants::musicMute, musicMute);
        game::SaveHelper::WriteToDisc();
        engine::PreferenceStore::Close();
    }
    std::string wav = profile + "/run.wav";
    std::string cmd = std::string(HEDGEHOP_GAME_EXE) + " --headless --bot --seed 5 --frames " + std::to_string(kFrames) +
                      " --profile " + profile + " --record-audio " + wav + " 2>/dev/null";
    Flight run;
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf{};
        while (fgets(buf.data(), buf.size(), p)) out += buf.data();
        pclose(p);
    }
    run.summary = nlohmann::json::parse(out, nullptr, false);
    run.wav = testing_audio::ReadWav(wav);
    return run;
}

// The part of `full` that `without` lacks.
std::vector<float> Difference(const testing_audio::WavFile& full, const testing_audio::WavFile& without) {
    std::vector<float> d(std::min(full.mono.size(), without.mono.size()));
    for (size_t i = 0; i < d.size(); ++i) d[i] = full.mono[i] - without.mono[i];
    return d;
}

std::vector<float> LowPass(std::vector<float> s, float hz) {
    float a = 1.0f - std::exp(-6.2831853f * hz / 44100.0f), y = 0;
    for (float& x : s) x = y += (x - y) * a;
    return s;
}

std::vector<float> HighPass(const std::vector<float>& s, float hz) {
    std::vector<float> low = LowPass(s, hz), out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = s[i] - low[i];
    return out;
}

std::vector<float> WindowRms(const std::vector<float>& s, float window) {
    size_t n = static_cast<size_t>(window * 44100.0f);
    std::vector<float> rms;
    for (size_t a = 0; a + n <= s.size(); a += n) {
        double sum = 0;
        for (size_t i = a; i < a + n; ++i) sum += static_cast<double>(s[i]) * s[i];
        rms.push_back(static_cast<float>(std::sqrt(sum / n)));
    }
    return rms;
}

float AudibleShare(const std::vector<float>& rms, size_t from, float floor) {
    if (from >= rms.size()) return 0;
    size_t n = 0;
    for (size_t i = from; i < rms.size(); ++i) n += rms[i] > floor;
    return static_cast<float>(n) / static_cast<float>(rms.size() - from);
}

size_t FirstAudible(const std::vector<float>& rms, float floor) {
    for (size_t i = 0; i < rms.size(); ++i)
        if (rms[i] > floor) return i;
    return rms.size();
}
} // namespace

TEST(RecordedRun, BotSessionHasMusicEngineAndPickUps) {
    Flight full = Fly("audio-full", false, false);
    Flight noSfx = Fly("audio-nosfx", true, false);
    Flight noMusic = Fly("audio-nomusic", false, true);
    for (const Flight* r : {&full, &noSfx, &noMusic}) {
        ASSERT_TRUE(r->wav.ok);
        ASSERT_FALSE(r->summary.is_discarded());
        EXPECT_EQ(r->wav.rate, 44100);
        EXPECT_NEAR(r->wav.Seconds(), kFrames / kFrameRate, 0.1f); // in step with the frame clock
    }
    // Muting is not felt by the game.
    EXPECT_EQ(full.summary["hash"], noSfx.summary["hash"]);
    EXPECT_EQ(full.summary["hash"], noMusic.summary["hash"]);

    // Music: from the menu on, through the run.
    std::vector<float> music = WindowRms(Difference(full.wav, noMusic.wav), kWindow);
    size_t musicStart = FirstAudible(music, kAudible);
    EXPECT_LT(musicStart * kWindow, 5.0f);
    EXPECT_GT(AudibleShare(music, musicStart, kAudible), 0.8f);

    // The engine: low and steady from the start of the run.
    std::vector<float> sfx = Difference(full.wav, noSfx.wav);
    std::vector<float> engine = WindowRms(LowPass(sfx, 250.0f), kWindow);
    size_t runStart = FirstAudible(engine, kAudible);
    ASSERT_LT(runStart, engine.size()) << "no engine heard";
    EXPECT_GT(AudibleShare(engine, runStart, kAudible), 0.7f);

    // The menu track gives way to the quieter run track (base volume 1 against 0.4) when the
    // run starts, rather than playing on under it.
    auto mean = [](const std::vector<float>& v, size_t from, size_t to) {
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += v[i];
        return to > from ? static_cast<float>(sum / static_cast<double>(to - from)) : 0.0f;
    };
    ASSERT_GT(runStart, musicStart) << "no menu music before the run";
    float menuLevel = mean(music, musicStart, runStart);
    float runLevel = mean(music, runStart + 2, music.size());
    EXPECT_LT(runLevel, 0.75f * menuLevel) << runLevel << " against " << menuLevel;

    // Pick-ups: bright bursts over the engine, at least one per few coins collected.
    int coins = full.summary["combat"].value("coinsCollected", 0);
    ASSERT_GT(coins, 0) << "the bot collected no coin";
    std::vector<float> bright = WindowRms(HighPass(sfx, 3000.0f), 0.05f);
    std::vector<float> sorted(bright);
    std::sort(sorted.begin(), sorted.end());
    float median = sorted[sorted.size() / 2];
    int bursts = 0;
    for (size_t i = 1; i < bright.size(); ++i)
        bursts += bright[i] > std::max(4.0f * median, 0.005f) && bright[i - 1] <= std::max(4.0f * median, 0.005f);
    EXPECT_GE(bursts, coins / 3) << coins << " coins";
}
