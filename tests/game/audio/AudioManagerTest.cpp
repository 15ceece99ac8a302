/*
 * Drives the audio manager inside a stepped headless world and judges it by what its child sources
 * end up with: volume, pitch, mute, playhead and playing state. A typical test makes a request on
 * the manager, steps the world when the effect depends on time, then reads the named source. The
 * settings, the clock and the random state are shared by the whole process, so the fixture sets
 * them to known values before building the manager. Tests with a table of cases reuse one manager,
 * so they stop sounds or let time pass between rows to keep one row from colouring the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/audio/AudioManagerBuilder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/platform/PreferenceStore.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSettings.h"
#include "game/core/Globals.h"
#include "game/save/SaveHelper.h"
#include "game/save/SaveManager.h"
#include "helpers/TempFolder.h"

using engine::AudioSource;
using game::AirplaneType;
using game::AudioManager;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Tiny but not zero: 120 paused frames of 1/60 s add up to about 0.0000002 s of game time, so
// anything that runs on game time all but stands still.
constexpr float kPausedTimeScale = 0.0000001f;

// Owns a fresh world per test. The manager lives inside that world, so destroying the world also
// ends the manager.
class AudioManagerTest : public ::testing::Test {
  protected:
    // The settings go back to their defaults before the manager is built, because it can take its
    // volumes and mutes from them. The single step at the end means tests start with one frame
    // already run.
    void SetUp() override {
        game::AudioSettings::live = game::AudioSettings{};
        engine::Time::Reset();
        engine::Application::headless = true;
        engine::Audio::Init();
        engine::Random::InitState(7);
        world = std::make_unique<engine::World>();
        content::BuildAudioManager(*world);
        am = AudioManager::Find();
        ASSERT_NE(am, nullptr);
        world->Step(kFrame);
    }
    // The world goes first, so the manager is gone before the shared settings and clock are reset
    // under it.
    void TearDown() override {
        world.reset();
        game::AudioSettings::live = game::AudioSettings{};
        engine::Time::Reset();
        engine::Application::headless = false;
    }
    // The name must be that of an existing child with an AudioSource: the lookup is dereferenced
    // without a check.
    AudioSource* Child(const char* name) {
        return am->transform()->Find(name)->gameObject()->GetComponent<AudioSource>();
    }
    // Runs whole frames, rounded to the nearest count: 0.25 s gives 15 frames, and 0.26 s gives
    // 15.6, so 16. The time is unscaled, so game time also depends on the time scale.
    void Seconds(float s, float frame = kFrame) {
        for (int i = 0; i < static_cast<int>(s / frame + 0.5f); ++i) world->Step(frame);
    }

    std::unique_ptr<engine::World> world;
    // Not owned. It dangles once the world is reset, so a test that builds a new world has to find
    // the manager again.
    AudioManager* am = nullptr;
};
} // namespace

TEST_F(AudioManagerTest, FindsEverySourceAndListsThemInOrder) {
    EXPECT_EQ(am->sfxList.size(), 42u); // the 41 effect sources, and the menu click
    ASSERT_EQ(am->musicList.size(), 3u);
    EXPECT_EQ(am->sfxList.front().First, Child("Swoosh1"));
    EXPECT_EQ(am->sfxList[5].First, Child("Buy1"));
    EXPECT_EQ(am->musicList[1].First, Child("InGameMusic"));
    EXPECT_EQ(am->flyBySourceList.size(), 4u);
    EXPECT_EQ(am->inGameMusicClips.size(), 2u);
    for (const auto& p : am->sfxList) EXPECT_TRUE(p.First->clip()) << p.First->gameObject()->name;
}

TEST_F(AudioManagerTest, VolumesAreBaseTimesSliderAndMutesStandApart) {
    am->SetSfxVolume(0.5f);
    am->SetMusicVolume(0.5f);
    // The sliders are at 0.5, so each row is half the source's own base volume: Buy1 has 0.8 and
    // gives 0.4, InGameMusic has 0.4 and gives 0.2.
    struct Case {
        const char* child;
        float volume;
    } cases[] = {{"Buy1", 0.4f},      {"Buy2", 0.4f},        {"Swoosh1", 0.25f}, {"Jet", 0.225f},
                 {"MenuMusic", 0.5f}, {"InGameMusic", 0.2f}, {"InGameMusic2", 0.225f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Child(c.child)->volume(), c.volume) << c.child;

    am->boatCoeff = 1.0f; // boats write the request directly
    world->Step(kFrame);
    // Base 0.35 times slider 0.5 times a request of 1 gives 0.175.
    EXPECT_FLOAT_EQ(Child("Boat")->volume(), 0.175f);

    am->SetSfxMute(true);
    EXPECT_TRUE(Child("Buy1")->mute());
    EXPECT_FALSE(Child("MenuMusic")->mute());
    // A mute leaves both the slider and the source's volume as they were, so unmuting needs no
    // stored copy to restore.
    EXPECT_FLOAT_EQ(am->SfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Child("Buy1")->volume(), 0.4f);
    am->SetMusicMute(true);
    // Lifting one mute while the other is on shows that neither switch touches the other group.
    am->SetSfxMute(false);
    EXPECT_TRUE(Child("MenuMusic")->mute());
    EXPECT_FALSE(Child("Buy1")->mute());
    EXPECT_FLOAT_EQ(am->MusicVolume(), 0.5f);

    // A damaged stored value falls back rather than reaching the mixer.
    am->SetSfxVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(am->SfxVolume(), 1.0f);
    // NaN compares false with both ends of a range, so it is a separate case from a number that is
    // merely too large, like this 7. Both end at 1.
    am->SetMusicVolume(7.0f);
    EXPECT_FLOAT_EQ(am->MusicVolume(), 1.0f);
}

TEST_F(AudioManagerTest, EngineSoundFollowsThePlaneFamily) {
    // The rows are the first and last plane index of each family: 0 to 8, 9 to 11 and 12 to 14.
    struct Case {
        int planeIndex;
        AirplaneType family;
        const char* child;
    } cases[] = {{0, AirplaneType::Biplane, "Airplane"},  {8, AirplaneType::Biplane, "Airplane"},
                 {9, AirplaneType::Jet, "Jet"},            {11, AirplaneType::Jet, "Jet"},
                 {12, AirplaneType::Spaceship, "Spaceship"}, {14, AirplaneType::Spaceship, "Spaceship"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AudioManager::EngineFamilyForPlane(c.planeIndex), c.family);
        // Silences the previous row's engine, so the check that the other two are quiet speaks for
        // this row alone.
        am->StopAll(true, false);
        am->SetAirplaneType(c.family);
        am->AirplanePlay();
        am->AirplaneSetPitch(1.25f);
        for (const char* name : {"Airplane", "Jet", "Spaceship"}) {
            // Wrapped in a string because comparing two char pointers would compare addresses, not
            // text.
            bool chosen = std::string(name) == c.child;
            EXPECT_EQ(Child(name)->isPlaying(), chosen) << c.planeIndex << " " << name;
            if (chosen) {
                EXPECT_FLOAT_EQ(Child(name)->pitch(), 1.25f);
            }
        }
    }
    // A switch while an engine sounds hands over to the new family, whichever was playing.
    am->SetAirplaneType(AirplaneType::Jet);
    am->AirplanePlay();
    am->SetAirplaneType(AirplaneType::Spaceship);
    EXPECT_FALSE(Child("Jet")->isPlaying());
    EXPECT_TRUE(Child("Spaceship")->isPlaying());
    am->AirplaneStop();
    // With the engine stopped, changing family must only record the choice and start nothing.
    am->SetAirplaneType(AirplaneType::Biplane);
    EXPECT_FALSE(Child("Airplane")->isPlaying());
}

TEST_F(AudioManagerTest, EnemyLoopsFollowTheLoudestNearbyRequesterAndFadeInHalfASecond) {
    am->StartLoopSfx();
    EXPECT_FLOAT_EQ(Child("Boat")->pitch(), AudioManager::kBoatPitch);
    // Falls with the square of the distance: 300 units give 1 - 90000/300000 = 0.7 and 500 give
    // about 0.17. Past about 548 it goes negative, so the 600 in the last row asks for -0.2 and
    // must not pull the nearer 0.028 down.
    auto turretAt = [](float distance) { return 1.0f - distance * distance / 300000.0f; };
    auto boatAt = [](float distance) { return 1.0f - distance * distance / 100000.0f; };
    struct Case {
        float near, far, expected;
    } cases[] = {{300, 500, 0.7f}, {0, 300, 1.0f}, {540, 600, 0.028f}};
    for (const Case& c : cases) {
        // Stopping also zeroes the coefficient. Without that, the full request of the second row
        // would still drown the 0.028 of the third.
        am->TurretStop();
        am->TurretPlay();
        am->TurretAddCoeff(turretAt(c.far));
        am->TurretAddCoeff(turretAt(c.near));
        // Both requests fall in the same frame, and the louder one counts. A sum would give about
        // 0.87 in the first row instead of 0.7.
        world->Step(kFrame);
        EXPECT_NEAR(Child("Turret")->volume(), c.expected * am->turretVolume, 1e-4f) << c.near;
    }
    am->BoatAddCoeff(boatAt(100.0f));
    am->HelicopterLoopAddCoeff(1.0f);
    world->Step(kFrame);
    EXPECT_NEAR(Child("Boat")->volume(), 0.9f * am->boatVolume, 1e-4f);
    EXPECT_NEAR(Child("HelicopterLoop")->volume(), am->helicopterLoopVolume, 1e-4f);

    // Requests stop: from full to silence in 0.5 s of game time, barely at all while paused.
    am->TurretAddCoeff(1.0f);
    engine::Time::timeScale = kPausedTimeScale;
    world->Step(kFrame);
    Seconds(1.0f);
    EXPECT_NEAR(Child("Turret")->volume(), am->turretVolume, 1e-3f);
    engine::Time::timeScale = 1.0f;
    Seconds(0.25f);
    EXPECT_NEAR(Child("Turret")->volume(), 0.5f * am->turretVolume, 0.02f);
    // 16 more frames after the first 15 make 31, or about 0.517 s, just past the 30 frames a full
    // fade takes.
    Seconds(0.26f);
    EXPECT_FLOAT_EQ(Child("Turret")->volume(), 0.0f);
    EXPECT_TRUE(Child("Turret")->isPlaying()); // silent, still looping
    EXPECT_FLOAT_EQ(Child("Boat")->volume(), 0.0f);

    // Requests are capped at 1, so one above full cannot push the loop over its base volume.
    am->TurretAddCoeff(2.0f);
    EXPECT_FLOAT_EQ(am->turretCoeff, 1.0f);
    am->TurretStop();
    EXPECT_FLOAT_EQ(am->turretCoeff, 0.0f);
    EXPECT_FALSE(Child("Turret")->isPlaying());
}

TEST_F(AudioManagerTest, IntensityLoopsScaleWithTheEffectsVolume) {
    am->SetSfxVolume(0.5f);
    am->FireSetIntensity(0.6f);
    am->AlarmSetIntensity(0.25f);
    // Read with no step in between: the intensity setters write the source's volume at once, as
    // base times slider times intensity.
    EXPECT_FLOAT_EQ(Child("Fire")->volume(), am->fireVolume * 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(Child("Alarm")->volume(), am->alarmVolume * 0.5f * 0.25f);
}

TEST_F(AudioManagerTest, CoinRowsClimbAScaleAndQuickCoinsPlayEveryOtherTime) {
    AudioSource* coin = Child("CoinPick");
    struct Case {
        float spacing;
        int expectedPlays;
    } cases[] = {{0.1f, 10}, {0.05f, 5}};
    for (const Case& c : cases) {
        // A quiet spell long enough for the climb to start over, so the first coin of each row is
        // back at pitch 0.7.
        Seconds(1.5f);
        int plays = 0;
        for (int k = 0; k < 10; ++k) {
            am->CoinPickPlay();
            // The step after each coin moves the playhead on, so a playhead at zero right after
            // the call means this coin started the sound. A skipped coin leaves it where it was.
            if (coin->isPlaying() && coin->time() == 0.0f) ++plays;
            // The pitch rises 0.015 per coin, skipped ones included: the tenth coin expects 0.7 +
            // 9 * 0.015 = 0.835 at either spacing.
            EXPECT_NEAR(coin->pitch(), 0.7f + 0.015f * k, 1e-4f) << c.spacing << " coin " << k;
            world->Step(c.spacing);
        }
        EXPECT_EQ(plays, c.expectedPlays) << c.spacing;
    }
    // The climb stops at the top.
    for (int k = 0; k < 60; ++k) {
        am->CoinPickPlay();
        world->Step(0.1f);
    }
    EXPECT_FLOAT_EQ(coin->pitch(), AudioManager::kCoinPitchMax);
}

TEST_F(AudioManagerTest, FuelSoundIsHigherWithAFullTank) {
    // Held by reference, since the manager reads the shared plane and would not see changes made
    // to a copy.
    game::SelectedPlane& plane = game::Globals::selectedPlane;
    // The higher pitch starts at 99% of the tank, that value included: 99 of 100 gives 1.2, while
    // 98.9 gives 0.8.
    struct Case {
        float current, max, pitch;
    } cases[] = {{100, 100, 1.2f}, {99, 100, 1.2f}, {98.9f, 100, 0.8f}, {10, 100, 0.8f}};
    for (const Case& c : cases) {
        plane.currentFuel = c.current;
        plane.maxFuel = c.max;
        am->FuelPickPlay();
        EXPECT_FLOAT_EQ(Child("FuelPick")->pitch(), c.pitch) << c.current;
        EXPECT_TRUE(Child("FuelPick")->isPlaying());
    }
}

TEST_F(AudioManagerTest, PoolsTakeTurnsAndEnemySoundsLeaveBusyMembersAlone) {
    am->HelicopterPlay();
    am->HelicopterPlay();
    AudioSource* h1 = Child("Helicopter1");
    AudioSource* h2 = Child("Helicopter2");
    EXPECT_TRUE(h1->isPlaying());
    EXPECT_TRUE(h2->isPlaying());
    for (AudioSource* h : {h1, h2}) {
        EXPECT_GE(h->pitch(), AudioManager::kRandomPitchMin);
        EXPECT_LE(h->pitch(), AudioManager::kRandomPitchMax);
    }
    // Moves the playheads off zero, so that a restart by the next call would show in the time as
    // well as in the pitch.
    world->Step(kFrame);
    float pitchBefore = h1->pitch();
    am->HelicopterPlay(); // both busy: nothing restarts, the turn still moves on
    EXPECT_FLOAT_EQ(h1->pitch(), pitchBefore);
    EXPECT_GT(h1->time(), 0.0f);
    // The turn goes 0, 1, 0 over the first two calls and to 1 on the third, even though that call
    // played nothing.
    EXPECT_EQ(am->helicopterSourceIndex, 1);

    // Blasts always restart their member.
    am->ExplosionPlay();
    am->ExplosionPlay();
    world->Step(kFrame);
    // The third blast wraps round to the first member and restarts it while it sounds, leaving the
    // second one's playhead running.
    am->ExplosionPlay();
    EXPECT_FLOAT_EQ(Child("Explosion1")->time(), 0.0f);
    EXPECT_GT(Child("Explosion2")->time(), 0.0f);

    am->BuyPlay();
    am->BuyPlay();
    am->BuyPlay();
    // Three plays round a pool of two: 3 mod 2 leaves the turn at 1.
    EXPECT_EQ(am->buySourceIndex, 1);
    am->BuyStop();
    EXPECT_FALSE(Child("Buy1")->isPlaying());
    EXPECT_FALSE(Child("Buy2")->isPlaying());
}

TEST_F(AudioManagerTest, FlyByBurstGivesTwoWhooshesAndExtendsOnRequest) {
    Seconds(1.0f);
    am->FlyByPlay();
    Seconds(1.0f);
    EXPECT_EQ(am->flyBySourceIndex, 2);
    for (AudioSource* s : am->flyBySourceList) {
        // Passes over members that are silent at playhead zero, as they may not have been given a
        // fly-by pitch.
        if (!s->isPlaying() && s->time() == 0.0f) continue;
        EXPECT_GE(s->pitch(), AudioManager::kFlyByPitchMin);
        EXPECT_LE(s->pitch(), AudioManager::kFlyByPitchMax);
    }
    // A second request mid-burst stretches it.
    am->FlyByPlay();
    Seconds(0.3f);
    am->FlyByPlay();
    Seconds(1.0f);
    EXPECT_EQ(am->flyBySourceIndex, 2); // 2 + 4 whooshes, round a pool of 4
    am->FlyByStop();
    for (AudioSource* s : am->flyBySourceList) EXPECT_FALSE(s->isPlaying());
    // Back at the idle value, the timer leaves no burst pending that could start another whoosh
    // after the stop.
    EXPECT_FLOAT_EQ(am->flyByTotalTimer, AudioManager::kFlyByIdleTimer);
}

TEST_F(AudioManagerTest, MenuMusicFadeRunsOnGameTimeAndAVolumeSetUndoesIt) {
    am->MenuMusicPlay();
    engine::Time::timeScale = kPausedTimeScale;
    world->Step(kFrame);
    am->FadeOutMenuMusic();
    Seconds(2.0f);
    EXPECT_GT(Child("MenuMusic")->volume(), 0.99f); // paused: the fade waits with the game
    engine::Time::timeScale = 1.0f;
    Seconds(0.25f);
    EXPECT_NEAR(Child("MenuMusic")->volume(), 0.5f, 0.05f);
    // With the earlier 0.25 s this makes 0.55 s of game time, enough for a fade that was half way
    // down at 0.25 s.
    Seconds(0.3f);
    EXPECT_LE(Child("MenuMusic")->volume(), AudioManager::kMenuFadeFloor);
    EXPECT_TRUE(Child("MenuMusic")->isPlaying()); // the fade never stops the track itself
    EXPECT_FALSE(am->IsRunning("FadeOutMenu"));

    am->FadeOutMenuMusic();
    am->SetMusicVolume(0.8f); // the menu's start re-applies the slider
    Seconds(0.5f);
    // A fade still running would have had half a second to pull the volume down, so 0.8 shows that
    // setting the volume cancelled it.
    EXPECT_FLOAT_EQ(Child("MenuMusic")->volume(), 0.8f);
}

TEST_F(AudioManagerTest, RunMusicPicksARandomTrackAndStopAllSparesWhatItShould) {
    std::set<const engine::AudioClip*> picked;
    for (int i = 0; i < 20; ++i) {
        am->InGameMusicPlay();
        picked.insert(Child("InGameMusic")->clip().get());
        EXPECT_TRUE(Child("InGameMusic")->isPlaying());
    }
    // With two equally likely tracks, 20 draws would miss one about once in 500,000 tries, and the
    // fixed seed makes the outcome repeat from run to run.
    EXPECT_EQ(picked.size(), 2u);

    am->StartLoopSfx();
    am->MenuMusicPlay();
    am->HighScorePlay();
    am->Swoosh1Play();
    am->CoinPickPlay();
    am->FlyByPlay();
    am->TurretAddCoeff(1.0f);
    // The second flag decides about the music: false leaves both tracks playing, true further down
    // stops them. The high-score and swoosh sounds play on although the loops and the coin are
    // cut.
    am->StopAll(true, false); // the pause
    for (const char* name : {"Airplane", "Fire", "Alarm", "Turret", "Boat", "HelicopterLoop", "CoinPick"})
        EXPECT_FALSE(Child(name)->isPlaying()) << name;
    for (const char* name : {"MenuMusic", "InGameMusic", "HighScore", "Swoosh1"})
        EXPECT_TRUE(Child(name)->isPlaying()) << name;
    // The request is dropped along with the sound, so the turret loop does not come back at its
    // old loudness.
    EXPECT_FLOAT_EQ(am->turretCoeff, 0.0f);
    EXPECT_FLOAT_EQ(am->flyByTotalTimer, AudioManager::kFlyByIdleTimer);
    am->StopAll(true, true); // home or restart
    EXPECT_FALSE(Child("MenuMusic")->isPlaying());
    EXPECT_FALSE(Child("InGameMusic")->isPlaying());
}

TEST_F(AudioManagerTest, SurvivesSceneChangesAndIsBuiltOnce) {
    world->RegisterScene("menuScene", [](engine::World& w) { w.CreateObject("Menu Manager"); });
    am->MenuMusicPlay();
    world->LoadSceneNow("menuScene");
    world->Step(kFrame);
    EXPECT_EQ(AudioManager::Find(), am);
    EXPECT_NE(world->Find(AudioManager::kObjectName), nullptr);
    EXPECT_TRUE(Child("MenuMusic")->isPlaying());
    // Building again hands back the object that is already there, so a scene may ask for the
    // manager without creating a second one.
    EXPECT_EQ(content::BuildAudioManager(*world), am->gameObject());
}

// Every button that takes a press clicks; a disabled one stays silent, and once the manager is
// gone a press plays nothing and reaches no freed manager.
TEST_F(AudioManagerTest, EveryButtonThatTakesAPressClicks) {
    auto* button = world->CreateObject("btnAny")->AddComponent<engine::Button>();
    int pressed = 0;
    button->onClick = [&] { ++pressed; };
    struct Case {
        bool enabled;
        bool heard;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        // Clears any click left from the previous row, so what is heard belongs to this press.
        Child("Click")->Stop();
        button->isEnabled = c.enabled;
        EXPECT_EQ(button->Click(), c.enabled);
        EXPECT_EQ(Child("Click")->isPlaying(), c.heard) << "enabled " << c.enabled;
    }
    EXPECT_EQ(pressed, 1);
    world.reset();
    // The hook is static and outlives the world, so the manager has to empty it on its way out, or
    // the next press would call into a destroyed object.
    EXPECT_FALSE(engine::Button::onAnyClick);
}

TEST_F(AudioManagerTest, SettingsSurviveARestartWhicheverComesFirst) {
    testsupport::TempFolder folder("hedgehop-audio");
    ASSERT_TRUE(engine::PreferenceStore::Open(folder.Path()));
    am->SetSfxVolume(0.3f);
    am->SetMusicVolume(0.65f);
    am->SetSfxMute(true);
    game::SaveManager::SaveSettings();
    ASSERT_TRUE(game::SaveHelper::WriteToDisc());
    // Closed so that each pass of the loop opens the folder afresh and works from what was written
    // to disc.
    engine::PreferenceStore::Close();

    // Next launch: the profile loads before the manager exists, and once again after.
    for (bool managerFirst : {false, true}) {
        world.reset();
        // Back to defaults, so the values checked below can only have come from the saved profile.
        game::AudioSettings::live = game::AudioSettings{};
        ASSERT_TRUE(engine::PreferenceStore::Open(folder.Path()));
        world = std::make_unique<engine::World>();
        if (managerFirst) content::BuildAudioManager(*world);
        game::SaveManager::LoadSettings();
        if (!managerFirst) content::BuildAudioManager(*world);
        am = AudioManager::Find();
        ASSERT_NE(am, nullptr);
        EXPECT_FLOAT_EQ(am->SfxVolume(), 0.3f) << managerFirst;
        EXPECT_FLOAT_EQ(am->MusicVolume(), 0.65f);
        EXPECT_TRUE(am->SfxMute());
        EXPECT_FALSE(am->MusicMute());
        // No step has run in this world, so the loaded settings must already be on the sources:
        // 0.8 * 0.3 = 0.24 here and 0.4 * 0.65 = 0.26 for the music.
        EXPECT_FLOAT_EQ(Child("Buy1")->volume(), 0.8f * 0.3f);
        EXPECT_TRUE(Child("Buy1")->mute());
        EXPECT_FLOAT_EQ(Child("InGameMusic")->volume(), 0.4f * 0.65f);
        engine::PreferenceStore::Close();
    }
}
