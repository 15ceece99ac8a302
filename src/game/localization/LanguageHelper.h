#pragma once
// Every text the game's code puts on screen: one accessor per text, looked up in the current
// language's table with numbers filled in, plus the language choice and the number formats of
// the chosen language (never the process locale).
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/missions/MissionType.h"

namespace game {

class LanguageHelper {
public:
    static constexpr const char* kEnglish = "English";
    static constexpr const char* kTurkish = "Turkish";
    static constexpr int kMaxRank = 20;
    static constexpr int kHintCount = 14;
    static constexpr int kPlaneCount = 15;

    // --- Tables and language ---------------------------------------------------------------
    // Loads "English.json" and "Turkish.json" from `folder` (the assets' "lang" folder when
    // empty). English backs up any missing text; a missing or damaged file is logged and the
    // game goes on with what it has, showing keys at worst. True when both tables loaded.
    static bool LoadTables(const std::string& folder = {});
    // Sets the UI language; anything but "English" or "Turkish" is logged and becomes English.
    static void SetLanguage(std::string_view language);
    static const std::string& GetLanguage();
    static bool IsSupportedLanguage(std::string_view language);
    // "Turkish" for a Turkish device language code ("tr"), else "English".
    static std::string LanguageForDevice(std::string_view languageCode);
    // The first-start choice, from the device's preferred language.
    static std::string DeviceDefaultLanguage();

    // --- Formats ---------------------------------------------------------------------------
    // The grouped format "{0:#,###0}" in the current language: "1,234,567" / "1.234.567".
    static std::string FormatNumber(long long value);
    static void WriteNumber(std::string& out, long long value);
    static std::string_view GroupSeparator();
    // A factor or fraction with at most two decimals and no trailing zeros, in the current
    // language: "1.6" / "1,6", "4" / "4".
    static std::string FormatDecimal(double value);
    static std::string_view DecimalSeparator();
    // A price text of the build's own ("1,99", "1.299,99"), written into `out` with the current
    // language's separators: "1.99" / "1,99". A separator with one or two digits after it, at
    // the end, is the decimal one; any other groups.
    static void WritePrice(std::string& out, std::string_view price);
    // A whole percentage: "37%" in English, "%37" in Turkish, where the sign comes first.
    static std::string FormatPercent(int percent);
    // "{0:D2}:{1:D2}:{2:D2}": whole hours (may pass 24), minutes, seconds; a time already past
    // shows as "00:00:00".
    static std::string FormatCountdown(long long totalSeconds);
    // Replaces "%1", "%2", "%3" by the given values in one pass, so a value that itself holds
    // "%2" (a store's price text) is never rewritten. "%20" and the like are left alone.
    static std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);
    // The same written into `out`, reusing its storage (a text refreshed while a run waits).
    static void FillPlaceholdersInto(std::string& out, std::string_view text,
                                     std::initializer_list<std::string_view> values);
    // Any text by key, for the texts that scenes and layouts carry.
    static const std::string& GetText(std::string_view key);

    // --- Texts with values -----------------------------------------------------------------
    static std::string GetMissionText(MissionType missionType, int target);
    static const char* MissionTypeKey(MissionType missionType);
    static std::string GetDistanceText(double distance);
    static std::string GetLevelAwardText(int level);
    static const std::string& GetRankText(int rank);
    static std::string GetRankAwardText1(int rank);
    static std::string GetRankAwardText2(int multiplier);
    static const std::string& GetHintText(int hintId);
    static std::string GetFBShareCaptionText(long long score);
    static std::string GetMessageBoxAwardCoinsText(long long award);
    static std::string GetMessageBoxAwardGemsText(long long award);
    static std::string GetMessageBoxPurchaseCoinsText(long long award);
    static std::string GetMessageBoxPurchaseGemsText(long long award);
    static std::string GetStoreCoinValueText(long long coins);
    static std::string GetStoreGemValueText(long long gems);
    static std::string GetStoreSellCoinsMessageText(long long needed, long long buyValue, std::string_view buyPrice);
    static std::string GetStoreSellGemsMessageText(long long needed, long long buyValue, std::string_view buyPrice);
    static std::string GetSaveMeLeftValueText(int leftVal);
    // The garage name of a plane, by plane index (0 to 14) in the current language.
    static const std::string& GetPlaneNameText(int planeIndex);
    // The badge of a locked difficulty: the rank that unlocks it.
    static std::string GetDifficultyUnlockText(int rank);

    // --- Plain texts (valid until the tables are loaded again) -----------------------------
    // In-run tutorials
    static const std::string& GetPutFingerTutorialLeftText();
    static const std::string& GetPutFingerTutorialRightText();
    static const std::string& GetMoveHorizontalTutorialTiltText();
    static const std::string& GetMoveHorizontalTutorialTouchText();
    static const std::string& GetMoveVerticalTutorialTiltText();
    static const std::string& GetMoveVerticalTutorialTouchText();
    static const std::string& GetMoveHorizontalTutorialKeysText();
    static const std::string& GetMoveVerticalTutorialKeysText();
    static const std::string& GetMoveHorizontalTutorialPadText();
    static const std::string& GetMoveVerticalTutorialPadText();
    static const std::string& GetTurnLeftTutorialText();
    static const std::string& GetTurnRightTutorialText();
    static const std::string& GetLowFuelTutorialText();
    static const std::string& GetLowHitPointTutorialText();
    static const std::string& GetLowArmorTutorialText();
    static const std::string& GetFuelAheadTutorialText();
    static const std::string& GetPowerUpTutorialText();
    static const std::string& GetPowerDownTutorialText();
    static const std::string& GetBossTutorialLeftText();
    static const std::string& GetBossTutorialRightText();
    static const std::string& GetBossTutorialXText();
    static const std::string& GetBossTutorialKeysText();
    // In-run banners
    static const std::string& GetFireAtWillText();
    static const std::string& GetCeaseFireText();
    static const std::string& GetJoystickConnectedText();
    static const std::string& GetJoystickDisconnectedText();
    static const std::string& GetGoText();
    // Message boxes and purchases
    static const std::string& GetMessageBoxOKText();
    static const std::string& GetMessageBoxBuyText();
    static const std::string& GetMessageBoxPurchaseFailText();
    static const std::string& GetMessageBoxVideoFailText();
    static const std::string& GetPleaseWaitText();
    static const std::string& GetMessageBoxPurchasePendingText();
    static const std::string& GetStoreRestoreNothingText();
    static const std::string& GetStoreConfirmTitleText();
    static const std::string& GetStoreConfirmNoteText();
    static const std::string& GetStoreCoinsTitleText();
    static const std::string& GetStoreGemsTitleText();
    static const std::string& GetStoreExtrasTitleText();
    static const std::string& GetSpendCoinsFailText();
    static const std::string& GetSpendGemsFailText();
    static const std::string& GetUpgradeRemoveAdsText();
    static const std::string& GetUpgradeDoubleCoinsText();
    static const std::string& GetUpgradeRestorePurchasesText();
    static const std::string& GetUpgradeAlreadyPurchasedText();
    static const std::string& GetUpgradeNotAvailableText();
    static const std::string& GetUpgradePurchaseSuccessText();
    static const std::string& GetUpgradeRestoreSuccessText();
    static const std::string& GetUpgradeRestoreFailText();
    // Free coins and social
    static const std::string& GetFacebookLikeDescText();
    static const std::string& GetTwitterFollowDescText();
    static const std::string& GetWatchVideoDescCoinsText();
    static const std::string& GetWatchVideoDescGemsText();
    static const std::string& GetAlreadyAwardedText();
    static const std::string& GetWatchLaterText();
    static const std::string& GetFBInviteFriendsTitleText();
    static const std::string& GetFBInviteFriendsMessageText();
    static const std::string& GetFBLoginInfoText();
    static const std::string& GetFBLogoutInfoText();
    static const std::string& GetFBLoginFailedInfoText();
    // Daily mission panel
    static const std::string& GetDailyMissionNextMissionInText();
    static const std::string& GetDailyMissionMustDoInText();
    static const std::string& GetDailyMissionNextGoHuntLine1Text();
    static const std::string& GetDailyMissionNextGoHuntLine2Text();
    // Menus
    static const std::string& GetQuitMessageText();
    static const std::string& GetQuitText();
    static const std::string& GetPlayText();
    static const std::string& GetInitialControlsCalibrateText();
    static const std::string& GetCalibrationDescriptionText();
    static const std::string& GetCalibrationSuccessText();
    static const std::string& GetCalibrationResetText();
    static const std::string& GetSwipeToSelectText();
    static const std::string& GetExclusiveBigText();
    static const std::string& GetStarterKitText();
    static const std::string& GetBonus25Text();
    // Cloud save and others
    static const std::string& GetCloudSaveSuccessText();
    static const std::string& GetCloudLoadSuccessText();
    static const std::string& GetCloudNoDataText();
    static const std::string& GetYouText();
};

} // namespace game
