/*
 * Maps readable field names to the strings under which values are kept in the stored profile. Code
 * refers to a constant such as totalCoins, so the C++ name may change freely while the string may
 * not: under a new string, a value saved earlier would no longer be found. Table lists the values
 * as rows, FindField looks a row up by its field name, and PlaneKey derives the names of values
 * that exist once per plane.
 */
#pragma once
// The names of every stored value. These key names are part of the stored profile: never change
// one. Per-plane values are stored under the key name followed by the plane index ("...3").
#include <array>
#include <string>
#include <string_view>

#include "game/save/SaveKey.h"

namespace game {

// Has only static members, so no object of it is needed. The constants are implicitly inline and
// can be used from any source file without a separate definition. A new string must differ from
// the others, and also from any other string followed by a plane index, or two values would share
// one stored entry.
class SaveConstants {
  public:
    // Three values for each of three slots: catalogue index, current count and completed flag.
    // Type and target have no key, since the index leads to them through the catalogue. Missions
    // outside the slots have none either; the next one to offer is worked out from the highest
    // active index.
    static constexpr std::string_view activeMission1Index = "asd5y11143";
    static constexpr std::string_view activeMission2Index = "ht234rbt32";
    static constexpr std::string_view activeMission3Index = "g5412nh251";
    static constexpr std::string_view activeMission1CurrentCount = "ebr23h512d";
    static constexpr std::string_view activeMission2CurrentCount = "g532g462gn";
    static constexpr std::string_view activeMission3CurrentCount = "jytf3e1s1h";
    static constexpr std::string_view activeMission1IsCompleted = "gnmhklrty1";
    static constexpr std::string_view activeMission2IsCompleted = "jh567hyu82";
    static constexpr std::string_view activeMission3IsCompleted = "cbfh63dfgh";
    // The daily mission has keys of its own, apart from the three slots, and is passed to
    // SaveManager together with them.
    static constexpr std::string_view daily_currentDay = "7e00o2wazx";
    static constexpr std::string_view daily_isActive = "mmnbvc3401";
    static constexpr std::string_view daily_timeForNextMission = "90907876vv";
    static constexpr std::string_view musicMute = "asd336ghh3";
    static constexpr std::string_view sfxMute = "ggtynm13s2";
    static constexpr std::string_view musicVolume = "g6d4h784fb";
    static constexpr std::string_view sfxVolume = "uo95fghnm3";
    static constexpr std::string_view graphics = "mouewq567g";
    static constexpr std::string_view language = "h5tr7ew6qg";
    static constexpr std::string_view horizontalControl = "ffdq99oon1";
    static constexpr std::string_view verticalControl = "hgy7510nnz";
    static constexpr std::string_view verticalInvert = "gherqwaz66";
    static constexpr std::string_view joystickLocation = "hgh63gggnh";
    static constexpr std::string_view calibrationOffsetX = "dr5se4aw36";
    static constexpr std::string_view calibrationOffsetY = "yuoplm9903";
    static constexpr std::string_view sensitivity = "ybnoomqq21";
    static constexpr std::string_view scoreMultiplier = "dvh75hyrfc";
    // The running totals and the lifetime figures further down, such as lifetimeCoins, are
    // separate entries, so writing one leaves the other as it was.
    static constexpr std::string_view totalCoins = "bvbbfgt46c";
    static constexpr std::string_view totalGems = "fghb55rfgs";
    static constexpr std::string_view experience = "aweqwxv890";
    static constexpr std::string_view level = "ggbt33y11s";
    static constexpr std::string_view rank = "fghy6opj4y";
    static constexpr std::string_view localMaxScore = "sjut006bnm";
    static constexpr std::string_view lifetimeCoins = "ff46hhnmza";
    static constexpr std::string_view lifetimeGems = "vbgt9912z0";
    static constexpr std::string_view lifetimeKilledBossCount = "asdfg67891";
    static constexpr std::string_view lifetimePlayCount = "ouo9omn622";
    static constexpr std::string_view lifetimePlayTime = "fr9kmza771";
    static constexpr std::string_view lifetimeResurrected = "j7h5f31a33";
    static constexpr std::string_view hasPermanentDoubleCoin = "yyudde776n";
    static constexpr std::string_view hasPermanentRemoveAds = "hgut013211";
    // Twelve upgrade counts, one key each. They belong to the player rather than to a plane, so
    // their names take no plane index.
    static constexpr std::string_view saveMeUpgradeCount = "zncg47bfc1";
    static constexpr std::string_view cheaperRepairUpgradeCount = "bvndgg13cx";
    static constexpr std::string_view gemFinderUpgradeCount = "uu889900fd";
    static constexpr std::string_view fuelUpgradeCount = "ee56ggbnm8";
    static constexpr std::string_view powerUpInvulnerableUpgradeCount = "hnmjjht544";
    static constexpr std::string_view powerUpAutoPilotUpgradeCount = "hngy6hhhjk";
    static constexpr std::string_view powerUpMagnetUpgradeCount = "jhgfhgfvb1";
    static constexpr std::string_view powerUpDoubleScoreUpgradeCount = "hhccxz1208";
    static constexpr std::string_view powerDownHalfScoreUpgradeCount = "ynrc8s821v";
    static constexpr std::string_view powerDownDrunkUpgradeCount = "llkklo022s";
    static constexpr std::string_view powerDownSkullUpgradeCount = "z89kjh5f4d";
    static constexpr std::string_view powerDownRepelUpgradeCount = "mmkoop0xxx";
    static constexpr std::string_view lastSelectedPlaneIndex = "hjunnmppla";
    // The strings from here to planeStartDamage are only the first part of a stored name. For
    // plane 3, planeIsLocked becomes "hhbneewq40" followed by 3, that is "hhbneewq403", so code
    // that uses the bare constant would miss the plane's value.
    static constexpr std::string_view planeIsLocked = "hhbneewq40";
    static constexpr std::string_view planeStartHitPoint = "hgnfjrt113";
    static constexpr std::string_view planeStartArmor = "hnbvjt684d";
    // Stored apart from planeStartArmor, so the current value can change while the starting one
    // stays.
    static constexpr std::string_view planeCurrentArmor = "guyex93vgh";
    static constexpr std::string_view planeStartFuel = "qqrrbb09xx";
    static constexpr std::string_view planeStartManeuver = "kuvg44azmm";
    static constexpr std::string_view planeStartDamage = "jujuhyyg97";
    static constexpr std::string_view lastHintIndex = "aaqbbn9191";
    static constexpr std::string_view everShownInitialControls = "vxvxcxvx44";
    static constexpr std::string_view everConnectedToFacebook = "bgftr9025d";
    static constexpr std::string_view facebookPopupDontShowClicked = "u7833wzxca";
    static constexpr std::string_view lastPlayCountWhenFacebookPopup = "7b4c1zn909";
    static constexpr std::string_view everLikedFacebook = "jjkmllo06s";
    static constexpr std::string_view everFollowedTwitter = "uyjhmn9854";
    static constexpr std::string_view everShownGooglePlayPopup = "yyhrreq771";
    static constexpr std::string_view everRatedUs = "cxrfcfdre4";
    static constexpr std::string_view rateUsPopupDontShowClicked = "n9n989n811";
    static constexpr std::string_view lastPlayCountWhenRateUsPopup = "c0c09m9m1a";
    static constexpr std::string_view tryToConnectGPGSAtStart = "bbhhuu6666";
    static constexpr std::string_view lifetimeWatchedVideoCount = "qazxcvde77";
    static constexpr std::string_view isDailyVideoAwardActive = "eewwqqwwe4";
    static constexpr std::string_view timeForNextDailyVideoAward = "y7t6y7u8bv";
    static constexpr std::string_view gamesPlayedAfterLastAd = "hhyynnbbtt";
    static constexpr std::string_view lastPlayCountWhenMoreAppsClicked = "bghty89264";
    // Each tutorial has its own entry, thirteen in all, so one can be marked as shown without
    // touching the others; shownBossTutorial and shownBossTutorial2 are likewise independent.
    static constexpr std::string_view shownPutFingerTutorial = "drtser3egg";
    static constexpr std::string_view shownMoveHorizontalTutorial = "gvf6da3fgj";
    static constexpr std::string_view shownMoveVerticalTutorial = "8u7y6tbxsp";
    static constexpr std::string_view shownTurnLeftTutorial = "bbvvc77y8u";
    static constexpr std::string_view shownTurnRightTutorial = "y7bn4ea1yy";
    static constexpr std::string_view shownLowFuelTutorial = "773578hhgh";
    static constexpr std::string_view shownFuelAheadTutorial = "njk66frtuj";
    static constexpr std::string_view shownLowHitPointTutorial = "nnmkgg7gg4";
    static constexpr std::string_view shownLowArmorTutorial = "bbnnmmkkl0";
    static constexpr std::string_view shownBossTutorial = "eerrwwq221";
    static constexpr std::string_view shownBossTutorial2 = "vcb0ftbvgt";
    static constexpr std::string_view shownPowerUpTutorial = "hy7631aznb";
    static constexpr std::string_view shownPowerDownTutorial = "89jf3afvm2";
    static constexpr std::string_view hasAgreedTerms = "hsgrdtr88m";

    // Equals the number of string constants above. It is part of the type that Table returns, so a
    // new constant needs this number raised and a row added to the table. Per-plane values count
    // once here, however many planes there are.
    static constexpr int kKeyCount = 91;
    // Every value in the order of the key table.
    static const std::array<SaveKey, kKeyCount>& Table();
    // The stored key name of a per-plane value for one plane.
    static std::string PlaneKey(std::string_view keyName, int planeIndex);
    // The row of a field name, or null.
    static const SaveKey* FindField(std::string_view field);
};

} // namespace game
