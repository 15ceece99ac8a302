/*
 * Tests AudioSource components and the global Audio service, with and without an output device.
 * The headless tests step a World, and those frames move both playback and the recording, so
 * timings are exact to about a frame. The device tests bypass the World and let the SDL driver
 * pull the sound on its own thread. Audio, Application and the SDL driver variable are shared by
 * the whole process, so each test has to start from a shutdown and put back what it changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "helpers/TempFolder.h"
#include "helpers/WavFile.h"

using namespace engine;

namespace {
constexpr int kRate = 44100;
constexpr float kFrame = 1.0f / 60.0f;

// The length is cut down to whole samples, and the sine's amplitude is 0.5.
std::shared_ptr<const AudioClip> Tone(float seconds, float hz = 330.0f) {
    int n = static_cast<int>(seconds * kRate);
    std::vector<float> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) s[i] = 0.5f * std::sin(6.2831853f * hz * i / kRate);
    return std::make_shared<const AudioClip>("tone", kRate, std::move(s));
}

// Every test process gets its own folder: several builds may run these tests at once.
std::string TempPath(const char* name) {
    // A function static: the folder is made on the first call and the later calls share it.
    static testsupport::TempFolder folder("hedgehop-audio");
    return folder.File(name);
}

// Runs each test on the null output. Shutdown comes first in case an earlier test left audio
// running, and the headless flag is set before Init so that it applies to the start-up.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Audio::Shutdown();
        Application::headless = true;
        Audio::Init();
    }
    void TearDown() override {
        Audio::Shutdown();
        Application::headless = false;
    }
    void Steps(World& w, int frames) {
        for (int i = 0; i < frames; ++i) w.Step(kFrame);
    }
};
} // namespace

TEST_F(AudioSourceTest, PlaysOnTheFrameClockEvenWhenTheGameIsPaused) {
    World world;
    auto* source = world.CreateObject("s")->AddComponent<AudioSource>();
    source->SetClip(Tone(0.5f));
    world.Step(kFrame);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::timeScale = 0.0000001f; // sound runs on real time, like the device does
    Steps(world, 25);
    EXPECT_TRUE(source->isPlaying());
    // 25 frames are 0.417 s of the 0.5 s tone. Ten more reach 0.583 s, past its end, although game
    // time has all but stood still.
    EXPECT_NEAR(source->time(), 25 * kFrame, 2 * kFrame);
    Steps(world, 10);
    EXPECT_FALSE(source->isPlaying());

    source->SetPitch(2.0f);
    source->Play();
    // At pitch 2 the tone lasts 0.25 s, or 15 frames: still playing after 14, over after 16.
    Steps(world, 14);
    EXPECT_TRUE(source->isPlaying());
    Steps(world, 2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettersClampAndDisablingStops) {
    World world;
    GameObject* object = world.CreateObject("s");
    auto* source = object->AddComponent<AudioSource>();
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    source->SetPitch(0.0f);
    // A pitch of 0 would never reach the clip's end, so the setter raises it to the mixer's
    // minimum.
    EXPECT_FLOAT_EQ(source->pitch(), AudioMixer::kMinPitch);
    source->Play(); // no clip: nothing, and no crash
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(Tone(1.0f));
    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    // Two seconds, twice the clip's length, so only the loop can keep it playing.
    Steps(world, 120);
    EXPECT_TRUE(source->isPlaying()); // muted loops keep time
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesGiveTheirVoiceBack) {
    // Taken before the sources exist. The block below ends the World's life, so the second count
    // shows whether its sources returned their voices without being stopped one by one.
    int free = Audio::Mixer().FreeVoiceCount();
    {
        World world;
        for (int i = 0; i < 5; ++i) {
            auto* s = world.CreateObject("s")->AddComponent<AudioSource>();
            s->SetClip(Tone(0.1f));
            s->Play();
        }
        EXPECT_EQ(Audio::Mixer().FreeVoiceCount(), free - 5);
    }
    EXPECT_EQ(Audio::Mixer().FreeVoiceCount(), free);
}

TEST_F(AudioSourceTest, HeadlessRecordingFollowsTheFrameClock) {
    std::string path = TempPath("headless.wav");
    ASSERT_FALSE(Audio::HasDevice());
    ASSERT_TRUE(Audio::StartRecording(path));
    World world;
    auto* source = world.CreateObject("s")->AddComponent<AudioSource>();
    source->SetClip(Tone(0.25f));
    Steps(world, 30); // 0.5 s of silence
    source->Play();
    // 30 + 90 frames make 2 s, with the tone from 0.5 to 0.75 s. The measured windows keep clear
    // of both edges, so a frame of shift or a fade does not upset them.
    Steps(world, 90); // then the tone, then silence
    // The recording has to be closed before the file is read back.
    Audio::StopRecording();

    testing_audio::WavFile wav = testing_audio::ReadWav(path);
    ASSERT_TRUE(wav.ok);
    EXPECT_EQ(wav.rate, kRate);
    EXPECT_NEAR(wav.Seconds(), 2.0f, 0.05f);
    EXPECT_LT(wav.Rms(0.05f, 0.45f), 1e-3f);
    EXPECT_GT(wav.Rms(0.55f, 0.7f), 0.1f);
    EXPECT_LT(wav.Rms(0.9f, 1.9f), 1e-3f);
    std::filesystem::remove(path);
}

TEST_F(AudioSourceTest, GoesQuietWhileTheAppIsInTheBackground) {
    Application::NotifyPause(true);
    // Background silence works through the master gain, which returns to its default on resume.
    EXPECT_FLOAT_EQ(Audio::Mixer().MasterGain(), 0.0f);
    Application::NotifyPause(false);
    EXPECT_FLOAT_EQ(Audio::Mixer().MasterGain(), AudioMixer::kDefaultMasterGain);
}

TEST_F(AudioSourceTest, RecordingToAnUnwritablePathIsRefused) {
    EXPECT_FALSE(Audio::StartRecording("/nonexistent-folder/x.wav"));
    EXPECT_FALSE(Audio::IsRecording());
}

TEST(AudioDevice, DummyDriverMixesThroughTheDeviceHook) {
    // SDL reads this variable when its audio starts, so it has to be set before Init. The dummy
    // driver takes sound without any hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Shutdown();
    ASSERT_TRUE(Audio::Init(AudioOutput::Device));
    EXPECT_STREQ(Audio::BackendName(), "sdl2-mixer");
    std::string path = TempPath("device.wav");
    ASSERT_TRUE(Audio::StartRecording(path));
    AudioMixer& m = Audio::Mixer();
    int v = m.AcquireVoice();
    m.Play(v, Tone(0.3f), VoiceSettings{1.0f, 1.0f, 0.0f, true});
    // The device thread pulls on its own schedule; give a busy machine a few seconds.
    for (int i = 0; i < 300 && Audio::RecordedSeconds() < 0.3f; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m.ReleaseVoice(v); // the looping tone must not sound on into the next test
    // Shutdown also finishes the recording, as no StopRecording is called here; the file is read
    // only after it.
    Audio::Shutdown();
    testing_audio::WavFile wav = testing_audio::ReadWav(path);
    ASSERT_TRUE(wav.ok);
    EXPECT_GT(wav.Seconds(), 0.1f);
    EXPECT_GT(wav.Rms(0.0f, wav.Seconds()), 0.05f);
    std::filesystem::remove(path);
}

TEST(AudioDevice, NoDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio::Shutdown();
    // Init reports the failure but leaves a working mixer on the null output, so game code can go
    // on acquiring and playing voices.
    EXPECT_FALSE(Audio::Init(AudioOutput::Device));
    EXPECT_STREQ(Audio::BackendName(), "null");
    AudioMixer& m = Audio::Mixer();
    int v = m.AcquireVoice();
    m.Play(v, Tone(0.3f), VoiceSettings{});
    EXPECT_TRUE(m.IsPlaying(v));
    m.ReleaseVoice(v);
    Audio::Shutdown();
    // The variable lasts for the whole process, so the bad driver name must not reach a later test
    // that opens a device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
