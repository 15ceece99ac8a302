/*
 * Runs the profile's saves and loads against a real store file in a temporary folder and checks
 * what reaches the game's records. The fixture freezes the clock, resets the records, opens the
 * store and builds the planes and missions. A test then saves records or writes single stored
 * texts, in several cases reopens the file, and loads again. Settings and player records are
 * process-wide, while planes live in the fixture's world and missions in its lists. Old values
 * must therefore be cleared between saving and loading, or they could pass for loaded ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSettings.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveDateTime.h"
#include "game/save/SaveHelper.h"
#include "game/save/SaveManager.h"
#include "helpers/TempFolder.h"

using engine::PreferenceStore;
using game::Globals;
using game::SaveConstants;
using game::SaveHelper;
using game::SaveManager;

namespace {

// Wall-clock seconds are counted as if the local zone were UTC: midnight is 1710028800, and 55200
// seconds more make 15 h 20 min.
constexpr int64_t kNow = 1710084000;          // 2024-03-10 15:20:00 local wall time
// Midnight plus 3 * 3600 seconds. The loads give this time when no usable date is stored.
constexpr int64_t kTodayAtThree = 1710039600; // 2024-03-10 03:00:00

// Sets TZ for one scope, so local-time conversions follow it.
class ScopedTimeZone {
  public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv.
    // hadPrevious tells a TZ that was unset from one that was set but empty.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old, hadPrevious = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Restores either state exactly, then calls tzset so that the C library does not go on with
    // the zone of the ended scope.
    ~ScopedTimeZone() {
        if (hadPrevious)
            ::setenv("TZ", previous.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::string previous;
    bool hadPrevious = false;
};

// Gives each test its own folder, world and lists. The saved language and quality level are read
// by member initializers, before SetUp changes anything, so TearDown can put back what the process
// had.
class SaveManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Default dates are worked out from the current day, so a frozen clock lets the tests
        // compare them exactly.
        engine::Clock::Inject([] { return kNow; });
        ResetRecords();
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
        BuildPlanes();
        // Valid mission indexes run from 0 to 215; the range tests below use 215 and 216 as the
        // two sides of that edge.
        missionList.assign(216, game::Mission{});
    }
    // Runs before the members are destroyed, so the store is closed while its folder still exists.
    void TearDown() override {
        PreferenceStore::Close();
        engine::Clock::ClearInjection();
        ResetRecords();
        engine::Application::Reset();
        engine::QualitySettings::SetQualityLevel(savedQualityLevel);
        // With no language chosen before the test there is no name to restore, and English is set.
        game::LanguageHelper::SetLanguage(savedLanguage.empty() ? game::LanguageHelper::kEnglish
                                                                : savedLanguage);
        engine::Log::SetQuiet(false);
    }

    // Static, because it touches only process-wide records. Tests also call it between saving and
    // loading. It leaves language, planes, missions and the store alone, so a test that needs
    // those fresh has to see to them itself.
    static void ResetRecords() {
        Globals::graphicsQuality = game::GraphicsQuality::Medium;
        Globals::controlSettings = game::ControlSettings{};
        Globals::playerStats = game::PlayerStats{};
        Globals::playerActions = game::PlayerActions{};
        Globals::tutorialManager = game::TutorialManager{};
        Globals::selectedPlane.index = 0;
        Globals::hintManager.currentHintIndex = game::HintManager::kNoHint;
        game::AudioSettings::live = game::AudioSettings{};
    }

    // Fifteen planes with authored values that differ per plane.
    void BuildPlanes() {
        auto* main = world.CreateObject("Main Manager");
        planes = main->AddComponent<game::AirplaneManager>();
        for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i) {
            auto* plane = world.CreateObject("Airplane" + std::to_string(i));
            auto* p = plane->AddComponent<game::AirplanePrefs>();
            // Only plane 0 starts unlocked.
            p->isLocked = i > 0;
            p->maxHitPoint = p->maxArmor = p->maxFuel = p->maxManeuver = p->maxDamage = 300;
            // Plane 4, for example, gets 104. Each value stays under the maximum of 300, so range
            // limits do not change it, and mixed-up planes show as wrong numbers.
            p->startHitPoint = p->startArmor = p->currentArmor = 100 + i;
            p->startFuel = p->startManeuver = p->startDamage = 100 + i;
            planes->airplaneList.push_back(plane);
        }
        // Comes after the list is filled: the tests read airplanePrefs, which nothing in this
        // function fills directly.
        planes->BuildCatalogue();
    }

    // Sends the values through the file: save, drop the open store, read the file anew. A failed
    // ASSERT ends only this helper; the calling test records the failure and goes on.
    void ReopenStore() {
        ASSERT_TRUE(SaveManager::SaveAllGameData());
        PreferenceStore::Close();
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
    }

    // Missions are loaded by a call of their own, since their lists are handed over by the caller
    // and are not part of the launch groups.
    void LoadEverything() {
        game::SaveManager::LoadLaunchGroups(*planes);
        SaveManager::LoadActiveMissions(missionList, activeMissionList, daily);
    }

    testsupport::TempFolder folder{"hedgehop-save"};
    engine::World world;
    // Not owned: the component belongs to an object in world.
    game::AirplaneManager* planes = nullptr;
    std::vector<game::Mission> missionList;
    std::vector<int> activeMissionList;
    game::DailyMission daily;
    std::string savedLanguage = game::LanguageHelper::GetLanguage();
    int savedQualityLevel = engine::QualitySettings::GetQualityLevel();
};

// Nothing has been saved to the new folder, so the loads must supply each value themselves. Plane
// values are the exception: they stay as BuildPlanes set them.
TEST_F(SaveManagerTest, AFreshInstallGetsTheDefaultProfile) {
    LoadEverything();
    EXPECT_EQ(game::LanguageHelper::GetLanguage(), game::LanguageHelper::DeviceDefaultLanguage());
    EXPECT_TRUE(SaveHelper::HasKey(SaveConstants::language)) << "the first choice is stored at once";
    const auto& audio = game::AudioSettings::live;
    EXPECT_FALSE(audio.musicMute);
    EXPECT_FALSE(audio.sfxMute);
    EXPECT_EQ(audio.musicVolume, 1.0f);
    EXPECT_EQ(audio.sfxVolume, 1.0f);
    EXPECT_EQ(Globals::graphicsQuality, game::GraphicsQuality::Medium);
    const auto& c = Globals::controlSettings;
    EXPECT_EQ(c.horizontalControllerMode, game::ControllerMode::Touch);
    EXPECT_EQ(c.verticalControllerMode, game::ControllerMode::Touch);
    EXPECT_EQ(c.joystickLocation, game::ScreenHalf::ScreenRight);
    EXPECT_EQ(c.calibrationOffsetX, 0.0f);
    EXPECT_EQ(c.calibrationOffsetY, -0.7f);
    EXPECT_EQ(c.sensitivity, 0.5f);
    EXPECT_EQ(Globals::playerStats.scoreMultiplier, 10);
    EXPECT_EQ(Globals::playerStats.level, 1);
    EXPECT_TRUE(Globals::playerStats.isDailyVideoAwardActive);
    EXPECT_EQ(Globals::playerStats.timeForNextDailyVideoAward, kTodayAtThree);
    EXPECT_FALSE(Globals::playerStats.hasAgreedTerms);
    EXPECT_TRUE(Globals::playerActions.facebookPopupDontShowClicked);
    EXPECT_TRUE(Globals::playerActions.tryToConnectGPGSAtStart);
    // The slots start at 1 because index 0 is the catalogue's placeholder.
    EXPECT_EQ(activeMissionList, (std::vector<int>{1, 2, 3}));
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(missionList[i].currentCount, 0);
        EXPECT_FALSE(missionList[i].isCompleted);
    }
    EXPECT_EQ(daily.currentDay, 1);
    EXPECT_TRUE(daily.isActive);
    EXPECT_EQ(daily.timeForNextMission, kTodayAtThree);
    EXPECT_EQ(Globals::hintManager.currentHintIndex, 0);
    // The load's own default here is -9, so reading 0 proves that an entry was written.
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lastHintIndex, -9), 0) << "the hint shown is stored at once";
    EXPECT_EQ(planes->airplanePrefs[4]->startFuel, 104) << "planes keep their authored values";
}

// Sets values away from their defaults, saves them, reopens the file, wipes the records and loads.
// The distance from the defaults matters: a field that is not saved or not read back would
// otherwise return as its default and go unnoticed.
TEST_F(SaveManagerTest, EveryValueRoundTripsWithNonDefaultValues) {
    game::LanguageHelper::SetLanguage(game::LanguageHelper::kTurkish);
    game::AudioSettings::live = {true, true, 0.25f, 0.75f};
    Globals::graphicsQuality = game::GraphicsQuality::Low;
    Globals::controlSettings = {game::ControllerMode::Tilt,
                                game::ControllerMode::Tilt,
                                game::ScreenHalf::ScreenLeft,
                                true,
                                0.125f,
                                -0.375f,
                                0.875f};
    game::PlayerStats s;
    int v = 11;
    // Hands out 11007, 12007 and so on up to 23007, so no two counters match and swapped keys
    // show. The first of them, scoreMultiplier, is replaced below.
    for (int* field :
         {&s.scoreMultiplier, &s.totalCoins, &s.totalGems, &s.experience, &s.level, &s.localMaxScore,
          &s.lifetimeCoins, &s.lifetimeGems, &s.lifetimeKilledBossCount, &s.lifetimePlayCount,
          &s.lifetimePlayTime, &s.lifetimeResurrected, &s.lifetimeWatchedVideoCount})
        *field = v++ * 1000 + 7;
    s.rank = 17;
    // Gives 27, inside the range of 10 to 30 that loading allows; the 11007 from the loop would
    // come back as 30.
    s.scoreMultiplier = 10 + s.rank; // what a results pass stores; others load clamped
    int level = 1;
    // Yields 2 to 8, then 1, then 2 to 5. That stays within the limit of 8 applied on load, is not
    // 0, and differs between neighbours.
    for (int* field :
         {&s.saveMeUpgradeCount, &s.cheaperRepairUpgradeCount, &s.gemFinderUpgradeCount, &s.fuelUpgradeCount,
          &s.powerUpInvulnerableUpgradeCount, &s.powerUpAutoPilotUpgradeCount, &s.powerUpMagnetUpgradeCount,
          &s.powerUpDoubleScoreUpgradeCount, &s.powerDownHalfScoreUpgradeCount, &s.powerDownDrunkUpgradeCount,
          &s.powerDownSkullUpgradeCount, &s.powerDownRepelUpgradeCount})
        *field = level++ % 8 + 1;
    s.hasPermanentDoubleCoin = s.hasPermanentRemoveAds = true;
    s.hasAgreedTerms = true;
    s.isDailyVideoAwardActive = false;
    // The odd 17 seconds show that the time is kept to the second, not rounded to a day or an
    // hour.
    s.timeForNextDailyVideoAward = kTodayAtThree + 86400 * 3 + 17;
    Globals::playerStats = s;
    game::PlayerActions a;
    a.everShownInitialControls = a.everConnectedToFacebook = a.everLikedFacebook = a.everFollowedTwitter =
        true;
    a.everShownGooglePlayPopup = a.everRatedUs = a.rateUsPopupDontShowClicked = true;
    a.facebookPopupDontShowClicked = false; // its load default is true
    a.tryToConnectGPGSAtStart = false;
    a.lastPlayCountWhenFacebookPopup = 31;
    a.lastPlayCountWhenRateUsPopup = 32;
    a.gamesPlayedAfterLastAd = 33;
    a.lastPlayCountWhenMoreAppsClicked = 34;
    Globals::playerActions = a;
    game::TutorialManager t;
    for (bool* f :
         {&t.shownPutFingerTutorial, &t.shownMoveHorizontalTutorial, &t.shownMoveVerticalTutorial,
          &t.shownTurnLeftTutorial, &t.shownTurnRightTutorial, &t.shownLowFuelTutorial,
          &t.shownFuelAheadTutorial, &t.shownLowHitPointTutorial, &t.shownLowArmorTutorial,
          &t.shownBossTutorial, &t.shownBossTutorial2, &t.shownPowerUpTutorial, &t.shownPowerDownTutorial})
        *f = true;
    Globals::tutorialManager = t;
    Globals::selectedPlane.index = 9;
    // Within one plane the six numbers all differ. currentArmor stays below startArmor, because
    // loading does not let it exceed that value, and the highest number, 254, stays under the
    // maximum of 300.
    for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i) {
        auto* p = planes->airplanePrefs[i];
        p->isLocked = i % 2 == 0;
        p->startHitPoint = 200 + i;
        p->startArmor = 210 + i;
        p->currentArmor = 150 + i;
        p->startFuel = 220 + i;
        p->startManeuver = 230 + i;
        p->startDamage = 240 + i;
        SaveManager::SavePlaneStats(i);
    }
    // Covers the last valid index, 215. Slot one is left uncompleted while the other two are done,
    // so a flag stored for the wrong slot would show.
    activeMissionList = {7, 42, 215};
    missionList[7].currentCount = 5;
    missionList[42].currentCount = 6;
    missionList[215].currentCount = 15;
    missionList[42].isCompleted = missionList[215].isCompleted = true;
    // In order: day, active flag and next time. The day is neither the default 1 nor the upper end
    // 5.
    daily = {4, false, kTodayAtThree + 86400 + 5};

    // The groups are saved one by one; the check of the key table below shows that together they
    // cover all of it.
    SaveManager::SaveLanguage();
    SaveManager::SaveSettings();
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveSelectedPlaneIndex();
    // Loading does not restore this hint but moves on from it, which is why 9 is expected later.
    SaveManager::SaveLastHintIndex(8);
    SaveManager::SaveTutorialManager();
    SaveManager::SavePlayerTerms();
    SaveManager::SaveActiveMissions(missionList, activeMissionList, daily);

    // Every key of the table, and the seven per-plane keys of every plane, is in the store.
    for (const game::SaveKey& row : SaveConstants::Table()) {
        // For a per-plane row the name is only a stem; the stored key has the plane index
        // appended.
        if (!row.perPlane) {
            EXPECT_TRUE(SaveHelper::HasKey(row.keyName)) << row.field;
            continue;
        }
        for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i)
            EXPECT_TRUE(SaveHelper::HasKey(SaveConstants::PlaneKey(row.keyName, i))) << row.field << i;
    }
    // Of 91 rows 7 are per plane, which leaves 84 plain keys. With 7 * 15 = 105 plane keys that
    // makes 189 values in two copies each, 378 entries. The exact count also catches a key stored
    // outside the table.
    EXPECT_EQ(PreferenceStore::Entries().size(), 2u * (84 + 7 * 15));

    ReopenStore();
    // Wiped only after the file is written, so the values compared below cannot be left over from
    // the setup above.
    ResetRecords();
    // Turkish then has to come from the store.
    game::LanguageHelper::SetLanguage(game::LanguageHelper::kEnglish);
    BuildPlanes(); // a second, authored catalogue on a new "Main Manager"
    planes = world.Find("Main Manager")->GetComponent<game::AirplaneManager>();
    missionList.assign(216, game::Mission{});
    activeMissionList.clear();
    daily = game::DailyMission{};
    LoadEverything();

    EXPECT_EQ(game::LanguageHelper::GetLanguage(), game::LanguageHelper::kTurkish);
    const auto& audio = game::AudioSettings::live;
    EXPECT_TRUE(audio.musicMute && audio.sfxMute);
    EXPECT_EQ(audio.musicVolume, 0.25f);
    EXPECT_EQ(audio.sfxVolume, 0.75f);
    EXPECT_EQ(Globals::graphicsQuality, game::GraphicsQuality::Low);
    EXPECT_EQ(engine::Application::targetFrameRate, -1) << "the graphics level is applied on load";
    const auto& c = Globals::controlSettings;
    EXPECT_EQ(c.horizontalControllerMode, game::ControllerMode::Tilt);
    EXPECT_EQ(c.verticalControllerMode, game::ControllerMode::Tilt);
    EXPECT_EQ(c.joystickLocation, game::ScreenHalf::ScreenLeft);
    EXPECT_TRUE(c.verticalInvert);
    EXPECT_EQ(c.calibrationOffsetX, 0.125f);
    EXPECT_EQ(c.calibrationOffsetY, -0.375f);
    EXPECT_EQ(c.sensitivity, 0.875f);
    const auto& ls = Globals::playerStats;
    EXPECT_EQ(ls.scoreMultiplier, s.scoreMultiplier);
    EXPECT_EQ(ls.totalCoins, s.totalCoins);
    EXPECT_EQ(ls.totalGems, s.totalGems);
    EXPECT_EQ(ls.experience, s.experience);
    EXPECT_EQ(ls.level, s.level);
    EXPECT_EQ(ls.rank, 17);
    EXPECT_EQ(ls.localMaxScore, s.localMaxScore);
    EXPECT_EQ(ls.lifetimeCoins, s.lifetimeCoins);
    EXPECT_EQ(ls.lifetimeGems, s.lifetimeGems);
    EXPECT_EQ(ls.lifetimeKilledBossCount, s.lifetimeKilledBossCount);
    EXPECT_EQ(ls.lifetimePlayCount, s.lifetimePlayCount);
    EXPECT_EQ(ls.lifetimePlayTime, s.lifetimePlayTime);
    EXPECT_EQ(ls.lifetimeResurrected, s.lifetimeResurrected);
    EXPECT_EQ(ls.lifetimeWatchedVideoCount, s.lifetimeWatchedVideoCount);
    EXPECT_TRUE(ls.hasPermanentDoubleCoin && ls.hasPermanentRemoveAds && ls.hasAgreedTerms);
    EXPECT_FALSE(ls.isDailyVideoAwardActive);
    EXPECT_EQ(ls.timeForNextDailyVideoAward, s.timeForNextDailyVideoAward);
    EXPECT_EQ(ls.saveMeUpgradeCount, s.saveMeUpgradeCount);
    EXPECT_EQ(ls.cheaperRepairUpgradeCount, s.cheaperRepairUpgradeCount);
    EXPECT_EQ(ls.gemFinderUpgradeCount, s.gemFinderUpgradeCount);
    EXPECT_EQ(ls.fuelUpgradeCount, s.fuelUpgradeCount);
    EXPECT_EQ(ls.powerUpInvulnerableUpgradeCount, s.powerUpInvulnerableUpgradeCount);
    EXPECT_EQ(ls.powerUpAutoPilotUpgradeCount, s.powerUpAutoPilotUpgradeCount);
    EXPECT_EQ(ls.powerUpMagnetUpgradeCount, s.powerUpMagnetUpgradeCount);
    EXPECT_EQ(ls.powerUpDoubleScoreUpgradeCount, s.powerUpDoubleScoreUpgradeCount);
    EXPECT_EQ(ls.powerDownHalfScoreUpgradeCount, s.powerDownHalfScoreUpgradeCount);
    EXPECT_EQ(ls.powerDownDrunkUpgradeCount, s.powerDownDrunkUpgradeCount);
    EXPECT_EQ(ls.powerDownSkullUpgradeCount, s.powerDownSkullUpgradeCount);
    EXPECT_EQ(ls.powerDownRepelUpgradeCount, s.powerDownRepelUpgradeCount);
    const auto& la = Globals::playerActions;
    EXPECT_TRUE(la.everShownInitialControls && la.everConnectedToFacebook && la.everLikedFacebook &&
                la.everFollowedTwitter && la.everShownGooglePlayPopup && la.everRatedUs &&
                la.rateUsPopupDontShowClicked);
    EXPECT_FALSE(la.facebookPopupDontShowClicked);
    EXPECT_FALSE(la.tryToConnectGPGSAtStart);
    EXPECT_EQ(la.lastPlayCountWhenFacebookPopup, 31);
    EXPECT_EQ(la.lastPlayCountWhenRateUsPopup, 32);
    EXPECT_EQ(la.gamesPlayedAfterLastAd, 33);
    EXPECT_EQ(la.lastPlayCountWhenMoreAppsClicked, 34);
    const auto& lt = Globals::tutorialManager;
    EXPECT_TRUE(lt.shownPutFingerTutorial && lt.shownMoveHorizontalTutorial && lt.shownMoveVerticalTutorial &&
                lt.shownTurnLeftTutorial && lt.shownTurnRightTutorial && lt.shownLowFuelTutorial &&
                lt.shownFuelAheadTutorial && lt.shownLowHitPointTutorial && lt.shownLowArmorTutorial &&
                lt.shownBossTutorial && lt.shownBossTutorial2 && lt.shownPowerUpTutorial &&
                lt.shownPowerDownTutorial);
    EXPECT_EQ(Globals::selectedPlane.index, 9);
    EXPECT_EQ(Globals::hintManager.currentHintIndex, 9) << "the stored hint 8 moves on to 9";
    for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i) {
        const auto* p = planes->airplanePrefs[i];
        // Even planes were saved as locked, which reverses the built state of plane 0 and of the
        // odd planes.
        EXPECT_EQ(p->isLocked, i % 2 == 0) << i;
        EXPECT_EQ(p->startHitPoint, 200 + i);
        EXPECT_EQ(p->startArmor, 210 + i);
        EXPECT_EQ(p->currentArmor, 150 + i);
        EXPECT_EQ(p->startFuel, 220 + i);
        EXPECT_EQ(p->startManeuver, 230 + i);
        EXPECT_EQ(p->startDamage, 240 + i);
    }
    EXPECT_EQ(activeMissionList, (std::vector<int>{7, 42, 215}));
    EXPECT_EQ(missionList[7].currentCount, 5);
    EXPECT_FALSE(missionList[7].isCompleted);
    EXPECT_EQ(missionList[42].currentCount, 6);
    EXPECT_TRUE(missionList[42].isCompleted);
    EXPECT_EQ(missionList[215].currentCount, 15);
    EXPECT_TRUE(missionList[215].isCompleted);
    EXPECT_EQ(daily.currentDay, 4);
    EXPECT_FALSE(daily.isActive);
    EXPECT_EQ(daily.timeForNextMission, kTodayAtThree + 86400 + 5);
}

// Each case stores one bad or borderline text in properly scrambled form, so it gets as far as the
// range check. Choices and indexes outside their range fall back to a default, such as graphics 7
// to Medium; amounts move to the nearest bound, such as a rank of 25 to 20.
TEST_F(SaveManagerTest, StoredIndexesOutOfRangeNeverReachATable) {
    using game::ControllerMode;
    using game::GraphicsQuality;
    using game::ScreenHalf;
    // References to the process-wide records. ResetRecords assigns to the same objects, so the
    // lambdas see what the latest load wrote.
    const auto& c = Globals::controlSettings;
    const auto& s = Globals::playerStats;
    auto plane0 = [this] { return planes->airplanePrefs[0]; };
    struct Case {
        // Owns its text, since some of the keys are put together by PlaneKey for this table.
        std::string key;
        const char* stored;
        std::function<bool()> expected;
    } cases[] = {
        {std::string(SaveConstants::graphics), "7",
         [] { return Globals::graphicsQuality == GraphicsQuality::Medium; }},
        {std::string(SaveConstants::graphics), "-1",
         [] { return Globals::graphicsQuality == GraphicsQuality::Medium; }},
        {std::string(SaveConstants::graphics), "2",
         [] { return Globals::graphicsQuality == GraphicsQuality::Low; }},
        {std::string(SaveConstants::horizontalControl), "2",
         [&] { return c.horizontalControllerMode == ControllerMode::Touch; }},
        {std::string(SaveConstants::verticalControl), "-5",
         [&] { return c.verticalControllerMode == ControllerMode::Touch; }},
        {std::string(SaveConstants::joystickLocation), "3",
         [&] { return c.joystickLocation == ScreenHalf::ScreenRight; }},
        {std::string(SaveConstants::joystickLocation), "0",
         [&] { return c.joystickLocation == ScreenHalf::ScreenLeft; }},
        {std::string(SaveConstants::musicVolume), "1.5",
         [] { return game::AudioSettings::live.musicVolume == 1.0f; }},
        {std::string(SaveConstants::sfxVolume), "-2",
         [] { return game::AudioSettings::live.sfxVolume == 0.0f; }},
        {std::string(SaveConstants::musicVolume), "NaN",
         [] { return game::AudioSettings::live.musicVolume == 1.0f; }},
        {std::string(SaveConstants::sensitivity), "Infinity", [&] { return c.sensitivity == 0.5f; }},
        {std::string(SaveConstants::calibrationOffsetY), "NaN",
         [&] { return c.calibrationOffsetY == -0.7f; }},
        {std::string(SaveConstants::calibrationOffsetX), "5", [&] { return c.calibrationOffsetX == 1.0f; }},
        // A decimal comma is not an invariant number: the default, not 25 or 5 clamped.
        {std::string(SaveConstants::sensitivity), "0,25", [&] { return c.sensitivity == 0.5f; }},
        {std::string(SaveConstants::calibrationOffsetY), "0,5", [&] { return c.calibrationOffsetY == -0.7f; }},
        {std::string(SaveConstants::lastSelectedPlaneIndex), "15",
         [] { return Globals::selectedPlane.index == 0; }},
        {std::string(SaveConstants::lastSelectedPlaneIndex), "-1",
         [] { return Globals::selectedPlane.index == 0; }},
        {std::string(SaveConstants::lastSelectedPlaneIndex), "14",
         [] { return Globals::selectedPlane.index == 14; }},
        {std::string(SaveConstants::powerDownRepelUpgradeCount), "9",
         [&] { return s.powerDownRepelUpgradeCount == 8; }},
        {std::string(SaveConstants::saveMeUpgradeCount), "-3", [&] { return s.saveMeUpgradeCount == 0; }},
        {std::string(SaveConstants::saveMeUpgradeCount), "2147483647",
         [&] { return s.saveMeUpgradeCount == 8; }},
        {std::string(SaveConstants::rank), "25", [&] { return s.rank == 20; }},
        {std::string(SaveConstants::level), "0", [&] { return s.level == 1; }},
        {std::string(SaveConstants::timeForNextDailyVideoAward), "garbage",
         [&] { return s.timeForNextDailyVideoAward == kTodayAtThree; }},
        {std::string(SaveConstants::timeForNextDailyVideoAward), "9223372036854775807",
         [&] { return s.timeForNextDailyVideoAward == kTodayAtThree; }},
        {std::string(SaveConstants::lastHintIndex), "2147483647",
         [] {
             // The load moves on from the stored hint, and adding one to the largest int would
             // overflow. The check accepts an index from 0 to 13 other than 5 instead of one exact
             // hint.
             int h = Globals::hintManager.currentHintIndex;
             return h >= 0 && h < 14 && h != 5;
         }},
        {std::string(SaveConstants::lastHintIndex), "-2147483648",
         [] {
             // The opposite end: in C++ the remainder of a negative number is negative or zero, so
             // -2147483647 % 14 is -1 and would not do as an index.
             int h = Globals::hintManager.currentHintIndex;
             return h >= 0 && h < 14 && h != 5;
         }},
        {std::string(SaveConstants::activeMission1Index), "216", [&] { return activeMissionList[0] == 1; }},
        {std::string(SaveConstants::activeMission2Index), "-1", [&] { return activeMissionList[1] == 2; }},
        {std::string(SaveConstants::activeMission3Index), "215", [&] { return activeMissionList[2] == 215; }},
        {std::string(SaveConstants::daily_currentDay), "0", [&] { return daily.currentDay == 1; }},
        {std::string(SaveConstants::daily_currentDay), "6", [&] { return daily.currentDay == 1; }},
        {std::string(SaveConstants::daily_currentDay), "5", [&] { return daily.currentDay == 5; }},
        {SaveConstants::PlaneKey(SaveConstants::planeStartFuel, 0), "100000",
         [&] { return plane0()->startFuel == 300; }},
        {SaveConstants::PlaneKey(SaveConstants::planeStartHitPoint, 0), "-4",
         [&] { return plane0()->startHitPoint == 0; }},
        {SaveConstants::PlaneKey(SaveConstants::planeCurrentArmor, 0), "250",
         [&] { return plane0()->currentArmor == 100; }},
        {std::string(SaveConstants::language), "Klingon",
         [] { return game::LanguageHelper::GetLanguage() == game::LanguageHelper::kEnglish; }},
    };
    // An empty store and fresh records leave the case's own key as the only stored input.
    for (const Case& k : cases) {
        PreferenceStore::DeleteAll();
        ResetRecords();
        // ResetRecords does not cover planes, and a load leaves them alone when nothing is stored,
        // so the changed fields are set back by hand. With startArmor at 100, a stored
        // currentArmor of 250 must load as 100, not as the maximum of 300.
        planes->airplanePrefs[0]->startFuel = planes->airplanePrefs[0]->startHitPoint = 100;
        planes->airplanePrefs[0]->startArmor = planes->airplanePrefs[0]->currentArmor = 100;
        SaveHelper::SaveString(k.key, k.stored);
        LoadEverything();
        EXPECT_TRUE(k.expected()) << k.key << " = " << k.stored;
    }
}

// Every stored counter loads at 0 or above and the multiplier within what a rank gives, so no
// damaged or edited profile starts with negative money or scores a run below zero.
TEST_F(SaveManagerTest, CountersAndTheMultiplierLoadWithinTheirRange) {
    using game::PlayerStats;
    using game::PlayerActions;
    // Pairs a key with a function that reads the loaded field, so one loop can test counters from
    // different records.
    struct Counter {
        std::string_view key;
        std::function<int()> value;
    };
    const PlayerStats& s = Globals::playerStats;
    const PlayerActions& a = Globals::playerActions;
    // The last row reads missionList[1] because the first slot holds mission 1 when no index is
    // stored for it.
    const Counter counters[] = {
        {SaveConstants::totalCoins, [&] { return s.totalCoins; }},
        {SaveConstants::totalGems, [&] { return s.totalGems; }},
        {SaveConstants::experience, [&] { return s.experience; }},
        {SaveConstants::localMaxScore, [&] { return s.localMaxScore; }},
        {SaveConstants::lifetimeCoins, [&] { return s.lifetimeCoins; }},
        {SaveConstants::lifetimeGems, [&] { return s.lifetimeGems; }},
        {SaveConstants::lifetimeKilledBossCount, [&] { return s.lifetimeKilledBossCount; }},
        {SaveConstants::lifetimePlayCount, [&] { return s.lifetimePlayCount; }},
        {SaveConstants::lifetimePlayTime, [&] { return s.lifetimePlayTime; }},
        {SaveConstants::lifetimeResurrected, [&] { return s.lifetimeResurrected; }},
        {SaveConstants::lifetimeWatchedVideoCount, [&] { return s.lifetimeWatchedVideoCount; }},
        {SaveConstants::lastPlayCountWhenFacebookPopup, [&] { return a.lastPlayCountWhenFacebookPopup; }},
        {SaveConstants::lastPlayCountWhenRateUsPopup, [&] { return a.lastPlayCountWhenRateUsPopup; }},
        {SaveConstants::gamesPlayedAfterLastAd, [&] { return a.gamesPlayedAfterLastAd; }},
        {SaveConstants::lastPlayCountWhenMoreAppsClicked, [&] { return a.lastPlayCountWhenMoreAppsClicked; }},
        {SaveConstants::activeMission1CurrentCount, [&] { return missionList[1].currentCount; }},
    };
    // One text with the results of two rules: counters have only a lower bound of 0, while the
    // multiplier is kept between 10 and 30, which is 10 plus a rank of 0 to 20.
    struct Stored {
        const char* text;
        int counter, multiplier;
    };
    // 7 is a valid counter but too low a multiplier, so it gives 7 and 10. 25 fits both, and 31
    // passes as a counter but is cut to 30 as a multiplier. The largest int stays as a counter.
    const Stored stored[] = {{"-418", 0, 10}, {"-2147483648", 0, 10}, {"0", 0, 10}, {"7", 7, 10},
                             {"25", 25, 25}, {"31", 31, 30}, {"2147483647", 2147483647, 30}};
    for (const Stored& v : stored) {
        for (const Counter& c : counters) {
            // Cleared for each counter, so a key wired to the wrong field cannot profit from the
            // value stored for the one before.
            PreferenceStore::DeleteAll();
            ResetRecords();
            SaveHelper::SaveString(c.key, v.text);
            LoadEverything();
            EXPECT_EQ(c.value(), v.counter) << c.key << " = " << v.text;
        }
        // The multiplier has its own expected column, so it is checked once per text outside the
        // counter loop.
        PreferenceStore::DeleteAll();
        ResetRecords();
        SaveHelper::SaveString(SaveConstants::scoreMultiplier, v.text);
        LoadEverything();
        EXPECT_EQ(s.scoreMultiplier, v.multiplier) << "scoreMultiplier = " << v.text;
    }
}

// Loaded and saved again before any catalogue exists, the slots, their progress and the daily
// mission come back unchanged once the catalogue is there.
TEST_F(SaveManagerTest, MissionSlotsSurviveAnEmptyCatalogue) {
    // Ten days on, so it cannot be taken for the default, which is today at three.
    const int64_t nextDay = kTodayAtThree + 10 * 86400;
    const std::vector<int> stored{5, 17, 40};
    // Missions 5, 17 and 40 get the counts 3, 4 and 5.
    for (int k = 0; k < 3; ++k) missionList[stored[k]].currentCount = 3 + k;
    missionList[17].isCompleted = true;
    game::DailyMission storedDaily;
    storedDaily.currentDay = 4;
    storedDaily.isActive = false;
    storedDaily.timeForNextMission = nextDay;
    SaveManager::SaveActiveMissions(missionList, stored, storedDaily);

    // With no missions in the list, 5, 17 and 40 lie past its end. The load must still keep them
    // and not fall back to 1, 2 and 3.
    std::vector<game::Mission> empty;
    SaveManager::LoadActiveMissions(empty, activeMissionList, daily);
    EXPECT_EQ(activeMissionList, stored);
    // The counts cannot be taken from an empty list, so the stored ones have to stay. Zeros
    // written here would show after the reload in place of 3, 4 and 5.
    SaveManager::SaveActiveMissions(empty, activeMissionList, daily); // no mission to read: no crash
    ReopenStore();

    // Blank missions, so the progress checked below can come only from the store.
    missionList.assign(216, game::Mission{});
    SaveManager::LoadActiveMissions(missionList, activeMissionList, daily);
    EXPECT_EQ(activeMissionList, stored);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(missionList[stored[k]].currentCount, 3 + k) << k;
        // k == 1 is mission 17, the only one marked completed.
        EXPECT_EQ(missionList[stored[k]].isCompleted, k == 1) << k;
    }
    EXPECT_EQ(daily.currentDay, 4);
    EXPECT_FALSE(daily.isActive);
    EXPECT_EQ(daily.timeForNextMission, nextDay);
}

// Saves one plane of the fifteen; the load must bring that one back and leave the others alone.
TEST_F(SaveManagerTest, PlanesNeverSavedKeepTheirAuthoredValues) {
    planes->airplanePrefs[2]->startFuel = 180;
    planes->airplanePrefs[2]->isLocked = false;
    SaveManager::SavePlaneStats(2);
    ReopenStore();
    // Back to the values BuildPlanes gave, so that only the load can produce 180 and the unlocked
    // state.
    planes->airplanePrefs[2]->startFuel = 102;
    planes->airplanePrefs[2]->isLocked = true;
    SaveManager::LoadPlaneStats();
    for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i) {
        EXPECT_EQ(planes->airplanePrefs[i]->startFuel, i == 2 ? 180 : 100 + i) << i;
        // Plane 0 is unlocked from the start and plane 2 through its saved value; the rest stay
        // locked.
        EXPECT_EQ(planes->airplanePrefs[i]->isLocked, i != 0 && i != 2) << i;
    }
    SaveManager::SavePlaneStats(99); // no such plane: reported, nothing stored
    EXPECT_FALSE(SaveHelper::HasKey(SaveConstants::PlaneKey(SaveConstants::planeStartFuel, 99)));
}

// The game's times count local wall-clock seconds, while the stored text fixes an instant. The
// same moment therefore loads as another number in another zone. The text form is checked first,
// then a save in one zone and a load in another.
TEST_F(SaveManagerTest, DatesKeepTheirInstantAcrossTimeZones) {
    {
        // In UTC the wall time and the instant are the same number, so the text can be checked
        // without an offset.
        ScopedTimeZone utc("UTC0");
        // 2024-01-01 00:00 UTC: 638396640000000000 ticks, flagged as a local time.
        EXPECT_EQ(game::SaveDateTime::ToText(1704067200), "-8584975396854775808");
        EXPECT_EQ(game::SaveDateTime::FromText("-8584975396854775808"), 1704067200);
        EXPECT_EQ(game::SaveDateTime::FromText("638396640000000000"), 1704067200) << "a plain wall time";
        // Bit 62 marks UTC, where bit 63 marks a local time. In this zone the three forms all give
        // the same result.
        EXPECT_EQ(game::SaveDateTime::FromText(std::to_string(0x4000000000000000LL + 638396640000000000LL)),
                  1704067200)
            << "a UTC time";
        // Text that is not a whole number gives no value, which leaves the choice of a default to
        // the caller.
        EXPECT_FALSE(game::SaveDateTime::FromText("12:00").has_value());
    }
    // Midnight of that day is 1705276800, and 12 * 3600 seconds are added.
    const int64_t newYorkNoon = 1705320000; // 2024-01-15 12:00 local
    {
        // Zone strings of this form count hours west of Greenwich as positive, so EST5 is five
        // hours behind UTC and JST-9 below is nine ahead.
        ScopedTimeZone newYork("EST5");
        Globals::playerStats.timeForNextDailyVideoAward = newYorkNoon;
        SaveManager::SavePlayerStats();
    }
    ReopenStore();
    {
        ScopedTimeZone tokyo("JST-9");
        SaveManager::LoadPlayerStats();
        // Noon in the first zone is 17:00 UTC, and nine hours more make 02:00. The two offsets
        // together, 5 + 9, are the 14 hours added here.
        EXPECT_EQ(Globals::playerStats.timeForNextDailyVideoAward, newYorkNoon + 14 * 3600)
            << "02:00 next day";
    }
}

// The first reopening makes sure that the values are in the file before they are reset.
TEST_F(SaveManagerTest, ResetGameDataGivesAFreshInstallAgain) {
    Globals::playerStats.totalCoins = 500;
    SaveManager::SavePlayerStats();
    SaveManager::SaveLanguage();
    ReopenStore();
    SaveManager::ResetGameData();
    // Shows that the reset reaches the file as well. ReopenStore saves first, so the empty store
    // also proves that this save does not write the records back by itself.
    ReopenStore();
    EXPECT_TRUE(PreferenceStore::Entries().empty());
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(Globals::playerStats.totalCoins, 0);
    // Only the player stats have been loaded since the reset; a full load would store a language
    // at once.
    EXPECT_FALSE(SaveHelper::HasKey(SaveConstants::language));
}

// One call must bring in settings, player records, selected plane and tutorial flags, so the test
// stores a value or two from each.
TEST_F(SaveManagerTest, InitializeSettingsLoadsSettingsThenTheProfile) {
    // The values are written straight to their keys without touching Globals, so only
    // InitializeSettings can carry them there.
    SaveHelper::SaveInt(SaveConstants::graphics, static_cast<int>(game::GraphicsQuality::High));
    SaveHelper::SaveInt(SaveConstants::verticalControl, static_cast<int>(game::ControllerMode::Tilt));
    SaveHelper::SaveInt(SaveConstants::totalCoins, 77);
    SaveHelper::SaveBool(SaveConstants::everRatedUs, true);
    SaveHelper::SaveInt(SaveConstants::lastSelectedPlaneIndex, 3);
    SaveHelper::SaveBool(SaveConstants::shownBossTutorial2, true);
    SaveHelper::SaveBool(SaveConstants::sfxMute, true);
    // Neither the 60 expected below nor the -1 of the low level, so a load that does not apply the
    // graphics level would leave it standing.
    engine::Application::targetFrameRate = 12;
    Globals::InitializeSettings();
    EXPECT_EQ(Globals::graphicsQuality, game::GraphicsQuality::High);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(Globals::controlSettings.verticalControllerMode, game::ControllerMode::Tilt);
    // Nothing was stored for this one, so its default has to appear beside the loaded values.
    EXPECT_EQ(Globals::controlSettings.calibrationOffsetY, -0.7f);
    EXPECT_TRUE(game::AudioSettings::live.sfxMute);
    EXPECT_EQ(Globals::playerStats.totalCoins, 77);
    EXPECT_TRUE(Globals::playerActions.everRatedUs);
    EXPECT_EQ(Globals::selectedPlane.index, 3);
    EXPECT_TRUE(Globals::tutorialManager.shownBossTutorial2);
    EXPECT_TRUE(Globals::isShowingFreeCoins);
}

} // namespace

namespace {

// With an AudioManager in the scene, loading must set the sound values on it and saving must take
// them from it.
TEST_F(SaveManagerTest, SoundSettingsGoThroughTheAudioManager) {
    // Created before LoadSettings, so the manager is there when the sound values are applied.
    auto* object = world.CreateObject(game::AudioManager::kObjectName);
    auto* audio = object->AddComponent<game::AudioManager>();
    SaveHelper::SaveBool(SaveConstants::musicMute, true);
    SaveHelper::SaveFloat(SaveConstants::sfxVolume, 0.25f);
    SaveManager::LoadSettings();
    EXPECT_TRUE(audio->MusicMute());
    // This flag and the music volume were not stored, so the manager must show their defaults.
    EXPECT_FALSE(audio->SfxMute());
    EXPECT_EQ(audio->SfxVolume(), 0.25f);
    EXPECT_EQ(audio->MusicVolume(), 1.0f);
    // Changed only through the manager; finding both values in the store afterwards shows that
    // SaveSettings picked them up.
    audio->SetSfxMute(true);
    audio->SetMusicVolume(0.5f);
    SaveManager::SaveSettings();
    EXPECT_TRUE(SaveHelper::LoadBool(SaveConstants::sfxMute, false));
    EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::musicVolume, 0), 0.5f);
    // Destroyed within the test, so the manager is gone before TearDown resets the audio record.
    world.Destroy(object);
}

} // namespace
