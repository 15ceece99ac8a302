// The game's own sources at their scene levels: the busiest moment a run has, a death in a boss
// fight, stays below the limiter's headroom, so the limiter only stands by.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/audio/AudioManagerBuilder.h"
#include "content/audio/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MixLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Application::headless = true;
        engine::Audio::Shutdown();
        engine::Audio::Init();
        content::SoundBank::Instance().WaitUntilComplete();
        engine::Random::InitState(7);
        world = std::make_unique<engine::World>();
        content::BuildAudioManager(*world);
        am = game::AudioManager::Find();
        ASSERT_NE(am, nullptr);
        world->Step(kFrame);
    }
    void TearDown() override {
        world.reset();
        engine::Audio::Shutdown();
    }

    // Steps the game and renders its mix frame by frame, as a device would pull it.
    void Play(float seconds, bool bossFight) {
        engine::AudioMixer& mixer = engine::Audio::Mixer();
        const int frames = mixer.SampleRate() / 60;
        std::vector<float> buffer(static_cast<size_t>(frames) * 2);
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            am->TurretAddCoeff(1.0f);
            if (bossFight) am->HelicopterLoopAddCoeff(1.0f);
            world->Step(kFrame);
            mixer.Render(buffer.data(), frames);
        }
    }

    std::unique_ptr<engine::World> world;
    game::AudioManager* am = nullptr;
};

TEST_F(MixLevels, ADeathInABossFightStaysBelowTheLimiter) {
    am->InGameMusic2Play();
    am->StartLoopSfx();
    am->FireSetIntensity(1.0f); // no health left
    am->AlarmSetIntensity(1.0f);
    Play(0.5f, true);
    // The plane is shot down among the boss's guns, a kamikaze and a helicopter: every blast,
    // hit and whoosh of the death at once, each pool asked more often than it has members.
    am->HelicopterPlay();
    am->KamikazePlay();
    for (int i = 0; i < 3; ++i) {
        am->ExplosionBigPlay();
        am->ExplosionPlay();
        am->HitPlay();
        am->PlaneAmmoFirePlay();
        am->MissilePlay();
    }
    am->FlyByPlay();
    am->CoinPickPlay();
    Play(3.0f, true);
    const engine::AudioMixer::Levels levels = engine::Audio::Mixer().MixLevels();
    EXPECT_GT(levels.peak, 0.3f) << "the moment is heard";
    EXPECT_LT(levels.peak, engine::AudioMixer::kHeadroom) << "peak before the limiter";
    EXPECT_EQ(levels.samplesAboveHeadroom, 0);
}

} // namespace
