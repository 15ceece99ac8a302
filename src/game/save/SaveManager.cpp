/*
 * Moves the player's profile between the live game state and the preference store, one group of
 * values at a time. A load reads through SaveHelper, brings numbers with a limited range back
 * inside it with a logged warning, and writes the result into Globals, AudioSettings::live or the
 * caller's objects. A save sends the current values out unchecked, so ranges are enforced at the
 * next load. The load and save of a group must agree on their keys, which is why the longer lists
 * run from shared tables. Saved entries wait in the store until SaveAllGameData asks for the
 * write.
 */
#include "game/save/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSettings.h"
#include "game/core/AirplaneManager.h"
#include "game/core/AirplanePrefs.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveDateTime.h"
#include "game/save/SaveHelper.h"
#include "game/save/ValueText.h"

namespace game {

using K = SaveConstants;

namespace {
constexpr const char* kMainManagerName = "Main Manager";
constexpr int kEnumFirst = 0;
// These three are the highest enumerators a load accepts. An enumerator added after one of them
// would be saved correctly but read back as the default until the constant is moved along.
constexpr int kGraphicsLast = static_cast<int>(GraphicsQuality::Low);
constexpr int kControllerLast = static_cast<int>(ControllerMode::Touch);
constexpr int kScreenHalfLast = static_cast<int>(ScreenHalf::ScreenRight);
constexpr int kMinLevel = 1;
constexpr float kMinVolume = 0.0f;
constexpr float kMaxVolume = 1.0f;
constexpr float kMinSensitivity = 0.0f;
constexpr float kMaxSensitivity = 1.0f;
// The largest 32-bit int, so a clamp with this upper bound can only ever raise a value.
constexpr int kNoLimit = 2147483647;

// The three mission arrays run in parallel, with the slot number as index. Each needs at least
// kActiveMissionCount entries, since the loops below index them up to that count without a further
// check.
const std::string_view kMissionIndexKeys[] = {K::activeMission1Index, K::activeMission2Index,
                                              K::activeMission3Index};
const std::string_view kMissionCountKeys[] = {K::activeMission1CurrentCount, K::activeMission2CurrentCount,
                                              K::activeMission3CurrentCount};
const std::string_view kMissionDoneKeys[] = {K::activeMission1IsCompleted, K::activeMission2IsCompleted,
                                             K::activeMission3IsCompleted};

// Logs the readable field name in place of the stored key name. Rows are matched by prefix because
// a per-plane key carries the plane index after its key name, so plane 3's key still finds its
// row. A key that matches no row is logged as it stands.
void ReportOutOfRange(std::string_view key, const std::string& stored, const std::string& used) {
    const SaveKey* row = nullptr;
    // The search does not stop at the first hit: where one key name is the beginning of another,
    // the row later in the table wins. A key shorter than the row's name is simply compared whole
    // and does not match.
    for (const SaveKey& r : SaveConstants::Table())
        if (key.substr(0, r.keyName.size()) == r.keyName) row = &r;
    engine::Log::Warning("profile value " + std::string(row ? row->field : key) + " = " + stored +
                         " is out of range; using " + used);
}

// The twelve ability levels in key-table order, with their fields.
struct UpgradeField {
    // A key paired with a pointer to the member it fills, so that one loop can read or write the
    // whole list.
    std::string_view key;
    int PlayerStats::*field;
};
// LoadPlayerStats and SavePlayerStats both walk this table, so a level added here is loaded,
// clamped and saved without touching either method.
const UpgradeField kUpgradeFields[] = {
    {K::saveMeUpgradeCount, &PlayerStats::saveMeUpgradeCount},
    {K::cheaperRepairUpgradeCount, &PlayerStats::cheaperRepairUpgradeCount},
    {K::gemFinderUpgradeCount, &PlayerStats::gemFinderUpgradeCount},
    {K::fuelUpgradeCount, &PlayerStats::fuelUpgradeCount},
    {K::powerUpInvulnerableUpgradeCount, &PlayerStats::powerUpInvulnerableUpgradeCount},
    {K::powerUpAutoPilotUpgradeCount, &PlayerStats::powerUpAutoPilotUpgradeCount},
    {K::powerUpMagnetUpgradeCount, &PlayerStats::powerUpMagnetUpgradeCount},
    {K::powerUpDoubleScoreUpgradeCount, &PlayerStats::powerUpDoubleScoreUpgradeCount},
    {K::powerDownHalfScoreUpgradeCount, &PlayerStats::powerDownHalfScoreUpgradeCount},
    {K::powerDownDrunkUpgradeCount, &PlayerStats::powerDownDrunkUpgradeCount},
    {K::powerDownSkullUpgradeCount, &PlayerStats::powerDownSkullUpgradeCount},
    {K::powerDownRepelUpgradeCount, &PlayerStats::powerDownRepelUpgradeCount},
};

// The same pairing for the tutorial flags, which live in TutorialManager and are plain booleans,
// so they need no bounds.
struct FlagField {
    std::string_view key;
    bool TutorialManager::*field;
};
// Shared by LoadTutorialManager and SaveTutorialManager. A flag left out of this table would be
// neither restored nor stored by them.
const FlagField kTutorialFields[] = {
    {K::shownPutFingerTutorial, &TutorialManager::shownPutFingerTutorial},
    {K::shownMoveHorizontalTutorial, &TutorialManager::shownMoveHorizontalTutorial},
    {K::shownMoveVerticalTutorial, &TutorialManager::shownMoveVerticalTutorial},
    {K::shownTurnLeftTutorial, &TutorialManager::shownTurnLeftTutorial},
    {K::shownTurnRightTutorial, &TutorialManager::shownTurnRightTutorial},
    {K::shownLowFuelTutorial, &TutorialManager::shownLowFuelTutorial},
    {K::shownFuelAheadTutorial, &TutorialManager::shownFuelAheadTutorial},
    {K::shownLowHitPointTutorial, &TutorialManager::shownLowHitPointTutorial},
    {K::shownLowArmorTutorial, &TutorialManager::shownLowArmorTutorial},
    {K::shownBossTutorial, &TutorialManager::shownBossTutorial},
    {K::shownBossTutorial2, &TutorialManager::shownBossTutorial2},
    {K::shownPowerUpTutorial, &TutorialManager::shownPowerUpTutorial},
    {K::shownPowerDownTutorial, &TutorialManager::shownPowerDownTutorial},
};
} // namespace

// --- Range-checked loads -------------------------------------------------------------------

// An index or enumeration: anything outside the range takes the default.
int SaveManager::LoadIntInRange(std::string_view key, int defaultValue, int minValue, int maxValue) {
    // A missing or unreadable entry already arrives here as the default, so the default has to lie
    // inside the range or each such load logs a warning.
    const int value = SaveHelper::LoadInt(key, defaultValue);
    if (value >= minValue && value <= maxValue) return value;
    ReportOutOfRange(key, ValueText::FormatInt(value), ValueText::FormatInt(defaultValue));
    // The default is used rather than the nearest bound because neighbouring indices or
    // enumerators are unrelated choices: with a range of 0 to 2 and a default of 1, a stored 9
    // gives 1, not 2.
    return defaultValue;
}

// A level or count with hard bounds: kept within them.
int SaveManager::LoadIntClamped(std::string_view key, int defaultValue, int minValue, int maxValue) {
    const int value = SaveHelper::LoadInt(key, defaultValue);
    // The bounds must be in order, since std::clamp is undefined when the minimum exceeds the
    // maximum. With bounds 0 and 20, a stored 35 becomes 20 and a stored -4 becomes 0. The default
    // passes through the same clamp.
    const int kept = std::clamp(value, minValue, maxValue);
    if (kept != value) ReportOutOfRange(key, ValueText::FormatInt(value), ValueText::FormatInt(kept));
    return kept;
}

// A slider or calibration value: kept within its range; not a number takes the default.
float SaveManager::LoadFloatClamped(std::string_view key, float defaultValue, float minValue,
                                    float maxValue) {
    const float value = SaveHelper::LoadFloat(key, defaultValue);
    // The test for finite values comes first because clamping cannot repair a NaN: its comparisons
    // are false, so it would pass straight through. Infinities fail the test too and take the
    // default instead of a bound.
    const float kept = std::isfinite(value) ? std::clamp(value, minValue, maxValue) : defaultValue;
    // A NaN differs from everything, itself included, so this comparison reports it even though no
    // ordinary number was changed.
    if (kept != value) ReportOutOfRange(key, ValueText::FormatFloat(value), ValueText::FormatFloat(kept));
    return kept;
}

// A count or amount: never below 0, default 0.
int SaveManager::LoadCounter(std::string_view key) { return LoadIntClamped(key, 0, 0, kNoLimit); }

int64_t SaveManager::LoadDateTime(std::string_view key) {
    // An absent entry, or one whose copies disagree, takes the default quietly. The warning
    // further down is kept for an entry that is present but does not read as a date-time.
    if (!SaveHelper::HasKey(key)) return SaveDateTime::TodayAtDefaultHour();
    std::optional<int64_t> value = SaveDateTime::FromText(SaveHelper::LoadString(key, ""));
    if (value) return *value;
    ReportOutOfRange(key, SaveHelper::LoadString(key, ""), "today 03:00");
    return SaveDateTime::TodayAtDefaultHour();
}

// The same text as SaveDateTime::ToText, written on the stack: saved in play, it allocates nothing.
void SaveManager::SaveDateTime(std::string_view key, int64_t localSeconds) {
    // The longest signed 64-bit decimal is 20 characters, sign included, so the conversion always
    // fits and its error code needs no check.
    char text[24];
    auto end = std::to_chars(text, text + sizeof text, game::SaveDateTime::ToBinary(localSeconds)).ptr;
    // to_chars writes no terminating zero, so the length has to come from the end pointer.
    SaveHelper::SaveString(key, std::string_view(text, static_cast<size_t>(end - text)));
}

// --- Language ------------------------------------------------------------------------------

void SaveManager::LoadLanguage() {
    if (SaveHelper::HasKey(K::language)) {
        // Anything but the two languages is reported and read as English by the setter.
        LanguageHelper::SetLanguage(SaveHelper::LoadString(K::language, LanguageHelper::kEnglish));
        return;
    }
    // With no usable entry the device's language is taken and stored at once. Later launches then
    // find the entry and keep that language even if the device's setting changes. An entry whose
    // copies disagree is replaced in the same way.
    LanguageHelper::SetLanguage(LanguageHelper::DeviceDefaultLanguage());
    SaveLanguage();
}

void SaveManager::SaveLanguage() {
    SaveHelper::SaveString(K::language, LanguageHelper::GetLanguage());
}

// --- Settings ------------------------------------------------------------------------------

void SaveManager::LoadSettings() {
    // The loaded values are written here first, so they are held even when no AudioManager exists
    // yet.
    AudioSettings& audio = AudioSettings::live;
    audio.musicMute = SaveHelper::LoadBool(K::musicMute, false);
    audio.sfxMute = SaveHelper::LoadBool(K::sfxMute, false);
    audio.musicVolume =
        LoadFloatClamped(K::musicVolume, AudioSettings::kDefaultVolume, kMinVolume, kMaxVolume);
    audio.sfxVolume = LoadFloatClamped(K::sfxVolume, AudioSettings::kDefaultVolume, kMinVolume, kMaxVolume);
    // Through the manager's setters, which apply the values to its sources.
    if (AudioManager* manager = AudioManager::Find()) {
        // SaveSettings takes its sound values from the manager when there is one. Without these
        // four calls the next save would store the manager's old values over the ones just loaded.
        manager->SetMusicMute(audio.musicMute);
        manager->SetSfxMute(audio.sfxMute);
        manager->SetMusicVolume(audio.musicVolume);
        manager->SetSfxVolume(audio.sfxVolume);
    }

    Globals::graphicsQuality = static_cast<GraphicsQuality>(
        LoadIntInRange(K::graphics, static_cast<int>(GraphicsQuality::Medium), kEnumFirst, kGraphicsLast));
    // The call takes no argument, so the new level has to be in Globals before it runs.
    Globals::AdjustGraphicsQuality();

    // A reference to the live settings: each assignment below takes effect directly, and a bad
    // value in one field does not disturb the others.
    ControlSettings& c = Globals::controlSettings;
    const int touch = static_cast<int>(ControllerMode::Touch);
    c.horizontalControllerMode =
        static_cast<ControllerMode>(LoadIntInRange(K::horizontalControl, touch, kEnumFirst, kControllerLast));
    c.verticalControllerMode =
        static_cast<ControllerMode>(LoadIntInRange(K::verticalControl, touch, kEnumFirst, kControllerLast));
    c.verticalInvert = SaveHelper::LoadBool(K::verticalInvert, false);
    c.joystickLocation = static_cast<ScreenHalf>(LoadIntInRange(
        K::joystickLocation, static_cast<int>(ScreenHalf::ScreenRight), kEnumFirst, kScreenHalfLast));
    c.calibrationOffsetX =
        LoadFloatClamped(K::calibrationOffsetX, 0.0f, kMinCalibrationOffset, kMaxCalibrationOffset);
    c.calibrationOffsetY =
        LoadFloatClamped(K::calibrationOffsetY, ControlSettings::kDefaultCalibrationOffsetY,
                         kMinCalibrationOffset, kMaxCalibrationOffset);
    // The default is read from a freshly made ControlSettings, not from c, so a missing entry
    // gives the initial value and not whatever is currently set.
    c.sensitivity =
        LoadFloatClamped(K::sensitivity, ControlSettings{}.sensitivity, kMinSensitivity, kMaxSensitivity);
}

void SaveManager::SaveSettings() {
    AudioSettings& audio = AudioSettings::live;
    // The manager's current state replaces the live copy before anything is written, so a change
    // made through the manager is not lost. The four values are matched by position, and a swap of
    // the two flags or the two volumes would still compile. With no manager, the live copy is
    // saved as it is.
    if (const AudioManager* manager = AudioManager::Find())
        audio = {manager->MusicMute(), manager->SfxMute(), manager->MusicVolume(), manager->SfxVolume()};
    SaveHelper::SaveBool(K::musicMute, audio.musicMute);
    SaveHelper::SaveBool(K::sfxMute, audio.sfxMute);
    SaveHelper::SaveFloat(K::musicVolume, audio.musicVolume);
    SaveHelper::SaveFloat(K::sfxVolume, audio.sfxVolume);
    // Enumerations are stored as their numbers, so reordering the enumerators would change the
    // meaning of profiles already saved.
    SaveHelper::SaveInt(K::graphics, static_cast<int>(Globals::graphicsQuality));
    const ControlSettings& c = Globals::controlSettings;
    SaveHelper::SaveInt(K::horizontalControl, static_cast<int>(c.horizontalControllerMode));
    SaveHelper::SaveInt(K::verticalControl, static_cast<int>(c.verticalControllerMode));
    SaveHelper::SaveBool(K::verticalInvert, c.verticalInvert);
    SaveHelper::SaveInt(K::joystickLocation, static_cast<int>(c.joystickLocation));
    SaveHelper::SaveFloat(K::calibrationOffsetX, c.calibrationOffsetX);
    SaveHelper::SaveFloat(K::calibrationOffsetY, c.calibrationOffsetY);
    SaveHelper::SaveFloat(K::sensitivity, c.sensitivity);
}

// --- Missions ------------------------------------------------------------------------------

void SaveManager::LoadActiveMissions(std::vector<Mission>& missionList, std::vector<int>& activeMissionList,
                                     DailyMission& dailyMission) {
    // Works in three passes: the slot indices first, then the counts, then the completed flags.
    // The later passes use the index to find the mission they write to, so the indices must be
    // settled before them.
    const int catalogueSize = static_cast<int>(missionList.size());
    activeMissionList.resize(kActiveMissionCount);
    for (int k = 0; k < kActiveMissionCount; ++k) {
        // A stored index outside the catalogue takes its slot's default, or the placeholder
        // when even that does not exist. With no catalogue to check against, the stored slot is
        // kept as it stands (its progress stays in the store untouched), so a save gives it back.
        if (catalogueSize == 0) {
            // No upper bound can be checked here, so the index may lie beyond the list; the size
            // tests in the passes below keep it from being used.
            activeMissionList[k] = LoadIntInRange(kMissionIndexKeys[k], kDefaultActiveMissions[k], 0, kNoLimit);
            continue;
        }
        // The defaults are 1, 2 and 3. With a catalogue of three missions the valid indices are 0
        // to 2, so the last slot's default of 3 does not exist and that slot falls back to 0.
        int fallback = kDefaultActiveMissions[k] < catalogueSize ? kDefaultActiveMissions[k] : 0;
        activeMissionList[k] = LoadIntInRange(kMissionIndexKeys[k], fallback, 0, catalogueSize - 1);
    }
    for (int k = 0; k < kActiveMissionCount; ++k) {
        int count = LoadCounter(kMissionCountKeys[k]);
        // Progress is stored by slot and is copied into whichever mission the slot resolved to. If
        // two slots hold the same index, the later slot's count stays. An empty catalogue fails
        // the test for each slot, so nothing is written.
        if (activeMissionList[k] < catalogueSize) missionList[activeMissionList[k]].currentCount = count;
    }
    for (int k = 0; k < kActiveMissionCount; ++k) {
        bool done = SaveHelper::LoadBool(kMissionDoneKeys[k], false);
        // The same rule as for the counts: the flag goes to the slot's mission, and the later slot
        // wins on a shared index.
        if (activeMissionList[k] < catalogueSize) missionList[activeMissionList[k]].isCompleted = done;
    }
    // Days count from kFirstDay up to and including kDayCount. A stored day outside that span
    // restarts at the first day instead of being moved to the nearest one.
    dailyMission.currentDay = LoadIntInRange(K::daily_currentDay, DailyMission::kFirstDay,
                                             DailyMission::kFirstDay, DailyMission::kDayCount);
    // A profile without this entry starts with the daily mission active, and its time below
    // defaults to today's 03:00.
    dailyMission.isActive = SaveHelper::LoadBool(K::daily_isActive, true);
    dailyMission.timeForNextMission = LoadDateTime(K::daily_timeForNextMission);
}

void SaveManager::SaveActiveMissions(const std::vector<Mission>& missionList,
                                     const std::vector<int>& activeMissionList,
                                     const DailyMission& dailyMission) {
    // A list shorter than three saves only the slots it has, and the entries of the remaining
    // slots keep their stored values. Extra elements in a longer list are ignored.
    const int slots = std::min<int>(kActiveMissionCount, static_cast<int>(activeMissionList.size()));
    // Gives the mission a slot points to, or null when the index is outside the catalogue, so that
    // the two progress loops can skip the slot.
    auto mission = [&](int k) -> const Mission* {
        int index = k < slots ? activeMissionList[k] : -1;
        return index >= 0 && index < static_cast<int>(missionList.size()) ? &missionList[index] : nullptr;
    };
    // The index is saved even when it has no mission in the list. If the slots were loaded against
    // an empty catalogue and slot 0 holds 5, then 5 is written back while its stored count and
    // completed flag stay untouched.
    for (int k = 0; k < slots; ++k)
        SaveHelper::SaveInt(kMissionIndexKeys[k], activeMissionList[k]);
    for (int k = 0; k < slots; ++k)
        if (const Mission* m = mission(k)) SaveHelper::SaveInt(kMissionCountKeys[k], m->currentCount);
    for (int k = 0; k < slots; ++k)
        if (const Mission* m = mission(k)) SaveHelper::SaveBool(kMissionDoneKeys[k], m->isCompleted);
    SaveHelper::SaveInt(K::daily_currentDay, dailyMission.currentDay);
    SaveHelper::SaveBool(K::daily_isActive, dailyMission.isActive);
    SaveDateTime(K::daily_timeForNextMission, dailyMission.timeForNextMission);
}

// --- Player stats and actions --------------------------------------------------------------

void SaveManager::LoadPlayerStats() {
    // hasAgreedTerms also belongs to this structure but is not read here; it has its own pair,
    // LoadPlayerTerms and SavePlayerTerms.
    PlayerStats& s = Globals::playerStats;
    // Counters never load negative, and the multiplier stays what a rank can give: a damaged or
    // edited value would otherwise score runs below zero or spend coins the player never had.
    s.scoreMultiplier = LoadIntClamped(K::scoreMultiplier, PlayerStats::kDefaultScoreMultiplier,
                                       PlayerStats::kDefaultScoreMultiplier,
                                       PlayerStats::kDefaultScoreMultiplier + kMaxRank);
    s.totalCoins = LoadCounter(K::totalCoins);
    s.totalGems = LoadCounter(K::totalGems);
    s.experience = LoadCounter(K::experience);
    // Levels start at 1, so a missing entry gives 1 and a stored 0 or negative number is raised to
    // 1.
    s.level = LoadIntClamped(K::level, kMinLevel, kMinLevel, kNoLimit);
    // Rank shares kMaxRank with the multiplier's upper bound above, so raising the limit widens
    // both ranges together.
    s.rank = LoadIntClamped(K::rank, 0, 0, kMaxRank);
    s.localMaxScore = LoadCounter(K::localMaxScore);
    s.lifetimeCoins = LoadCounter(K::lifetimeCoins);
    s.lifetimeGems = LoadCounter(K::lifetimeGems);
    s.lifetimeKilledBossCount = LoadCounter(K::lifetimeKilledBossCount);
    s.lifetimePlayCount = LoadCounter(K::lifetimePlayCount);
    s.lifetimePlayTime = LoadCounter(K::lifetimePlayTime);
    s.lifetimeResurrected = LoadCounter(K::lifetimeResurrected);
    s.hasPermanentDoubleCoin = SaveHelper::LoadBool(K::hasPermanentDoubleCoin, false);
    s.hasPermanentRemoveAds = SaveHelper::LoadBool(K::hasPermanentRemoveAds, false);
    for (const UpgradeField& u : kUpgradeFields)
        s.*u.field = LoadIntClamped(u.key, 0, 0, PlayerStats::kMaxAbilityUpgradeCount);
    s.lifetimeWatchedVideoCount = LoadCounter(K::lifetimeWatchedVideoCount);
    // This flag defaults to true, unlike the purchase flags above, so a new profile starts with
    // the award active.
    s.isDailyVideoAwardActive = SaveHelper::LoadBool(K::isDailyVideoAwardActive, true);
    s.timeForNextDailyVideoAward = LoadDateTime(K::timeForNextDailyVideoAward);
}

void SaveManager::SavePlayerStats() {
    // Saves the same fields that LoadPlayerStats reads. A field added to one method must be added
    // to the other, or it falls back to its default on the next launch. A change to hasAgreedTerms
    // is not written here and needs SavePlayerTerms.
    const PlayerStats& s = Globals::playerStats;
    SaveHelper::SaveInt(K::scoreMultiplier, s.scoreMultiplier);
    SaveHelper::SaveInt(K::totalCoins, s.totalCoins);
    SaveHelper::SaveInt(K::totalGems, s.totalGems);
    SaveHelper::SaveInt(K::experience, s.experience);
    SaveHelper::SaveInt(K::level, s.level);
    SaveHelper::SaveInt(K::rank, s.rank);
    SaveHelper::SaveInt(K::localMaxScore, s.localMaxScore);
    SaveHelper::SaveInt(K::lifetimeCoins, s.lifetimeCoins);
    SaveHelper::SaveInt(K::lifetimeGems, s.lifetimeGems);
    SaveHelper::SaveInt(K::lifetimeKilledBossCount, s.lifetimeKilledBossCount);
    SaveHelper::SaveInt(K::lifetimePlayCount, s.lifetimePlayCount);
    SaveHelper::SaveInt(K::lifetimePlayTime, s.lifetimePlayTime);
    SaveHelper::SaveInt(K::lifetimeResurrected, s.lifetimeResurrected);
    SaveHelper::SaveBool(K::hasPermanentDoubleCoin, s.hasPermanentDoubleCoin);
    SaveHelper::SaveBool(K::hasPermanentRemoveAds, s.hasPermanentRemoveAds);
    for (const UpgradeField& u : kUpgradeFields)
        SaveHelper::SaveInt(u.key, s.*u.field);
    SaveHelper::SaveInt(K::lifetimeWatchedVideoCount, s.lifetimeWatchedVideoCount);
    SaveHelper::SaveBool(K::isDailyVideoAwardActive, s.isDailyVideoAwardActive);
    SaveDateTime(K::timeForNextDailyVideoAward, s.timeForNextDailyVideoAward);
}

void SaveManager::LoadPlayerActions() {
    // The defaults are not uniform: most flags start false, but two start true. A flag moved into
    // a common loop would have to carry its own default.
    PlayerActions& a = Globals::playerActions;
    a.everShownInitialControls = SaveHelper::LoadBool(K::everShownInitialControls, false);
    a.everConnectedToFacebook = SaveHelper::LoadBool(K::everConnectedToFacebook, false);
    // Starts true, while the matching rate-us flag starts false, so a profile without the entry
    // reads as if the choice had already been made.
    a.facebookPopupDontShowClicked = SaveHelper::LoadBool(K::facebookPopupDontShowClicked, true);
    a.lastPlayCountWhenFacebookPopup = LoadCounter(K::lastPlayCountWhenFacebookPopup);
    a.everLikedFacebook = SaveHelper::LoadBool(K::everLikedFacebook, false);
    a.everFollowedTwitter = SaveHelper::LoadBool(K::everFollowedTwitter, false);
    a.everShownGooglePlayPopup = SaveHelper::LoadBool(K::everShownGooglePlayPopup, false);
    a.everRatedUs = SaveHelper::LoadBool(K::everRatedUs, false);
    a.rateUsPopupDontShowClicked = SaveHelper::LoadBool(K::rateUsPopupDontShowClicked, false);
    a.lastPlayCountWhenRateUsPopup = LoadCounter(K::lastPlayCountWhenRateUsPopup);
    // Starts true, so a profile without the entry has the attempt at start switched on.
    a.tryToConnectGPGSAtStart = SaveHelper::LoadBool(K::tryToConnectGPGSAtStart, true);
    a.gamesPlayedAfterLastAd = LoadCounter(K::gamesPlayedAfterLastAd);
    a.lastPlayCountWhenMoreAppsClicked = LoadCounter(K::lastPlayCountWhenMoreAppsClicked);
}

void SaveManager::SavePlayerActions() {
    // Mirrors LoadPlayerActions field by field. The stored flags are written whatever their value,
    // so a later change of a default does not affect a profile that has been saved.
    const PlayerActions& a = Globals::playerActions;
    SaveHelper::SaveBool(K::everShownInitialControls, a.everShownInitialControls);
    SaveHelper::SaveBool(K::everConnectedToFacebook, a.everConnectedToFacebook);
    SaveHelper::SaveBool(K::facebookPopupDontShowClicked, a.facebookPopupDontShowClicked);
    SaveHelper::SaveInt(K::lastPlayCountWhenFacebookPopup, a.lastPlayCountWhenFacebookPopup);
    SaveHelper::SaveBool(K::everLikedFacebook, a.everLikedFacebook);
    SaveHelper::SaveBool(K::everFollowedTwitter, a.everFollowedTwitter);
    SaveHelper::SaveBool(K::everShownGooglePlayPopup, a.everShownGooglePlayPopup);
    SaveHelper::SaveBool(K::everRatedUs, a.everRatedUs);
    SaveHelper::SaveBool(K::rateUsPopupDontShowClicked, a.rateUsPopupDontShowClicked);
    SaveHelper::SaveInt(K::lastPlayCountWhenRateUsPopup, a.lastPlayCountWhenRateUsPopup);
    SaveHelper::SaveBool(K::tryToConnectGPGSAtStart, a.tryToConnectGPGSAtStart);
    SaveHelper::SaveInt(K::gamesPlayedAfterLastAd, a.gamesPlayedAfterLastAd);
    SaveHelper::SaveInt(K::lastPlayCountWhenMoreAppsClicked, a.lastPlayCountWhenMoreAppsClicked);
}

// --- Planes --------------------------------------------------------------------------------

void SaveManager::LoadPlaneStats(AirplaneManager& airplaneManager) {
    // The planes must hold their authored values when this runs, because each current value serves
    // as the default for its own entry. On a second run, the values already in memory take that
    // role.
    for (size_t i = 0; i < airplaneManager.airplanePrefs.size(); ++i) {
        AirplanePrefs* p = airplaneManager.airplanePrefs[i];
        // An empty slot is skipped but still uses up its index, so the planes after it keep the
        // keys they were saved under.
        if (!p) continue;
        const int n = static_cast<int>(i);
        // A start value above its cap would overfill the garage bars; armour left is at most
        // the armour capacity.
        p->isLocked = SaveHelper::LoadBool(K::PlaneKey(K::planeIsLocked, n), p->isLocked);
        // The upper bound is the larger of the cap and the current value, so an authored start
        // above its cap is not lowered. With a cap of 100 and an authored 80, a stored 150 becomes
        // 100; with an authored 120 it becomes 120.
        p->startHitPoint = LoadIntClamped(K::PlaneKey(K::planeStartHitPoint, n), p->startHitPoint, 0,
                                          std::max(p->maxHitPoint, p->startHitPoint));
        p->startArmor = LoadIntClamped(K::PlaneKey(K::planeStartArmor, n), p->startArmor, 0,
                                       std::max(p->maxArmor, p->startArmor));
        // Has to follow the startArmor load, whose result forms the bound. If startArmor has just
        // loaded as 60 and the authored currentArmor is 40, a stored 90 is cut to 60.
        p->currentArmor = LoadIntClamped(K::PlaneKey(K::planeCurrentArmor, n), p->currentArmor, 0,
                                         std::max(p->startArmor, p->currentArmor));
        p->startFuel = LoadIntClamped(K::PlaneKey(K::planeStartFuel, n), p->startFuel, 0,
                                      std::max(p->maxFuel, p->startFuel));
        p->startManeuver = LoadIntClamped(K::PlaneKey(K::planeStartManeuver, n), p->startManeuver, 0,
                                          std::max(p->maxManeuver, p->startManeuver));
        p->startDamage = LoadIntClamped(K::PlaneKey(K::planeStartDamage, n), p->startDamage, 0,
                                        std::max(p->maxDamage, p->startDamage));
    }
}

void SaveManager::LoadPlaneStats() {
    // Without a catalogue in the current world this does nothing, and no warning is logged.
    if (AirplaneManager* manager = FindAirplaneManager()) LoadPlaneStats(*manager);
}

// The index alone picks the keys and is not checked against the plane passed in. It must be the
// plane's position in airplanePrefs, because LoadPlaneStats reads the values back by position.
void SaveManager::SavePlaneStats(const AirplanePrefs& p, int n) {
    SaveHelper::SaveBool(K::PlaneKey(K::planeIsLocked, n), p.isLocked);
    SaveHelper::SaveInt(K::PlaneKey(K::planeStartHitPoint, n), p.startHitPoint);
    SaveHelper::SaveInt(K::PlaneKey(K::planeStartArmor, n), p.startArmor);
    SaveHelper::SaveInt(K::PlaneKey(K::planeCurrentArmor, n), p.currentArmor);
    SaveHelper::SaveInt(K::PlaneKey(K::planeStartFuel, n), p.startFuel);
    SaveHelper::SaveInt(K::PlaneKey(K::planeStartManeuver, n), p.startManeuver);
    SaveHelper::SaveInt(K::PlaneKey(K::planeStartDamage, n), p.startDamage);
}

void SaveManager::SavePlaneStats(int planeIndex) {
    AirplaneManager* manager = FindAirplaneManager();
    // A missing manager and an index without prefs both end as null and share the warning below. A
    // save that cannot be done is reported, unlike a load without a catalogue, because the plane's
    // changes would otherwise vanish silently.
    AirplanePrefs* prefs = manager ? manager->GetPrefs(planeIndex) : nullptr;
    if (!prefs) {
        engine::Log::Warning("no plane " + std::to_string(planeIndex) +
                             " in the catalogue; its values are not saved");
        return;
    }
    SavePlaneStats(*prefs, planeIndex);
}

// Looks the object up afresh on each call and keeps no pointer, so a change of world cannot leave
// a stale one here. No current world, no object of that name or no component on it all give null.
AirplaneManager* SaveManager::FindAirplaneManager() {
    engine::World* world = engine::World::Current();
    engine::GameObject* main = world ? world->Find(kMainManagerName) : nullptr;
    return main ? main->GetComponent<AirplaneManager>() : nullptr;
}

// --- Single values -------------------------------------------------------------------------

void SaveManager::LoadSelectedPlaneIndex() {
    // The bound is the fixed plane count, not the size of a loaded catalogue, so this can run
    // before the planes are loaded, as it does in LoadLaunchGroups.
    Globals::selectedPlane.index =
        LoadIntInRange(K::lastSelectedPlaneIndex, 0, 0, AirplaneManager::kPlaneCount - 1);
}

void SaveManager::SaveSelectedPlaneIndex() {
    SaveHelper::SaveInt(K::lastSelectedPlaneIndex, Globals::selectedPlane.index);
}

// With no usable entry the setter receives kNoHint, which leaves the choice of the first hint to
// the hint manager.
void SaveManager::LoadLastHintIndex() {
    // Any stored number is safe here: the rotation keeps the index within the hints.
    Globals::hintManager.SetLastHintIndex(SaveHelper::LoadInt(K::lastHintIndex, HintManager::kNoHint));
}

void SaveManager::SaveLastHintIndex() {
    SaveLastHintIndex(Globals::hintManager.currentHintIndex);
}

// Stores the index it is given without reading Globals, so a caller can save a hint that is not
// yet the current one.
void SaveManager::SaveLastHintIndex(int hintIndex) {
    SaveHelper::SaveInt(K::lastHintIndex, hintIndex);
}

void SaveManager::LoadTutorialManager() {
    // A flag without a usable entry loads as false, so that tutorial counts as not yet shown.
    for (const FlagField& f : kTutorialFields)
        Globals::tutorialManager.*f.field = SaveHelper::LoadBool(f.key, false);
}

// Writes the whole set each time, including flags that have not changed.
void SaveManager::SaveTutorialManager() {
    for (const FlagField& f : kTutorialFields)
        SaveHelper::SaveBool(f.key, Globals::tutorialManager.*f.field);
}

void SaveManager::LoadLogoGroups() {
    LoadLastHintIndex();
    LoadPlayerTerms();
}

void SaveManager::LoadMainGroups() {
    LoadSettings();
    LoadPlayerStats();
    LoadPlayerActions();
    LoadSelectedPlaneIndex();
    LoadTutorialManager();
}

// Unlike the smaller groups, this needs the caller's catalogue, and its planes must still hold
// their authored values for LoadPlaneStats. LoadLanguage comes first and may already set a store
// entry when no language was saved.
void SaveManager::LoadLaunchGroups(AirplaneManager& airplaneManager) {
    LoadLanguage();
    LoadLogoGroups();
    LoadMainGroups();
    LoadPlaneStats(airplaneManager);
}

void SaveManager::LoadPlayerTerms() {
    // Anything short of two agreeing copies that read as true counts as not agreed.
    Globals::playerStats.hasAgreedTerms = SaveHelper::LoadBool(K::hasAgreedTerms, false);
}

void SaveManager::SavePlayerTerms() {
    SaveHelper::SaveBool(K::hasAgreedTerms, Globals::playerStats.hasAgreedTerms);
}

// --- Storage -------------------------------------------------------------------------------

bool SaveManager::SaveAllGameData() {
    // Covers whatever is pending in the store, not just one group. Changes still held in Globals
    // are not included until their own save method has run.
    return engine::PreferenceStore::Save();
}

// Clears the store but not the values in memory. Globals and the live sound settings keep their
// contents, so a group saved afterwards would put the old values back unless it is loaded again
// first.
void SaveManager::ResetGameData() {
    engine::PreferenceStore::DeleteAll();
}

} // namespace game
