/*
 * Turns text keys into the current language's strings and fills in numbers written the way that
 * language writes them. Accessors pick a key, from a fixed table or a literal, and pass it to
 * Text, which loads the language tables on first use and then asks Localization. Texts with values
 * go on through FillPlaceholders, with numbers grouped by FormatNumber or left as bare digits. The
 * chosen language lives in Localization, and the separators are looked up from it at each call, so
 * a string already built keeps the format of the language it was built in.
 */
#include "game/localization/LanguageHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/ui/Localization.h"
#include "engine/ui/NumberFormat.h"

namespace game {

namespace {

using engine::Localization;

// MissionTypeKey indexes this by the enum's number, so the order must follow MissionType exactly.
// Too many names fail to compile, but too few compile and leave null pointers at the end. Slot 0
// also answers for any value out of range.
constexpr const char* kMissionKeys[kMissionTypeCount] = {
    "NoMission", "ScoreXPoints", "ScoreXPointsInARun", "CollectXCoins", "CollectXCoinsInARun",
    "CollectXGems", "CollectAGem", "CollectXGemsInARun", "CollectXPowerUps", "CollectXPowerUpsInARun",
    "FlyXMiles", "FlyXMilesInARun", "DontCollectCoinInXMiles", "DontTakeDamageInXMiles",
    "FuelOver20PercentForXMilesInARun", "FuelBelow20PercentForXMilesInARun",
    "DontTakeDamageForXKamikazeAttacks", "BuyAPlane", "BuyXPlanes", "FullyUpgradeAPlane",
    "FullyUpgradeSecondPlane", "HitKamikazeAndDie", "DontTakeDamageForXTurretAttacks", "RiseToLevelX",
    "UseAResurrection", "UseXResurrectionsInARun", "UseXResurrections", "UpgradeAnAbility",
    "FullyUpgradeAnAbility", "UseHeadStartInARun", "UseXHeadStarts", "UseScoreBoosterInARun",
    "UseXScoreBoosters", "DieBetweenXMilesAndYMiles", "HealthBelow20PercentForXMilesInARun",
    "FailToTurnAndDie", "UseDoubleCoinsInARun", "UseXDoubleCoins", "UseNoPowerDownInARun",
    "UseXNoPowerDowns", "FlyAtHighAltitudeForXMiles", "FlyAtLowAltitudeForXMiles", "SpendXCoins",
    "RepairThePlane", "BeatYourOwnScore", "CollectXCoinsWithCoinMagnet", "HitXRocksWhileInvulnerable",
    "FlyXMilesWhileDrunk", "KillABoss", "KillXBosses", "DailyBossHunt",
};

// Indexed by rank, 0 to 20, hence one entry more than kMaxRank.
constexpr const char* kRankKeys[LanguageHelper::kMaxRank + 1] = {
    "Rank0",  "Rank1",  "Rank2",  "Rank3",  "Rank4",  "Rank5",  "Rank6",
    "Rank7",  "Rank8",  "Rank9",  "Rank10", "Rank11", "Rank12", "Rank13",
    "Rank14", "Rank15", "Rank16", "Rank17", "Rank18", "Rank19", "Rank20",
};

// Indexed by hint id, 0 to 13. A new hint needs its key here and a higher kHintCount, or
// GetHintText clamps it to the last one.
constexpr const char* kHintKeys[LanguageHelper::kHintCount] = {
    "Hint0", "Hint1", "Hint2", "Hint3", "Hint4", "Hint5", "Hint6",
    "Hint7", "Hint8", "Hint9", "Hint10", "Hint11", "Hint12", "Hint13",
};

// Indexed by plane index, so the order is that of the planes and not free to sort.
constexpr const char* kPlaneNameKeys[LanguageHelper::kPlaneCount] = {
    "PlaneName0", "PlaneName1", "PlaneName2",  "PlaneName3",  "PlaneName4",
    "PlaneName5", "PlaneName6", "PlaneName7",  "PlaneName8",  "PlaneName9",
    "PlaneName10", "PlaneName11", "PlaneName12", "PlaneName13", "PlaneName14",
};

// A mission whose target is 1 may carry a singular text under "<key>_One".
constexpr std::string_view kSingularSuffix = "_One";

// Records that a load was attempted, not that it worked: after a failure, later lookups do not
// read the files again.
bool tablesRequested = false;

const std::string& Text(std::string_view key) {
    // The first text asked for loads the bundled tables, whoever asks first.
    if (!tablesRequested) LanguageHelper::LoadTables();
    return Localization::Get(key);
}

// For amounts that can grow long: 12500 goes in as "12,500" in English and "12.500" in Turkish.
// The formatted string is a temporary that lives until the whole expression ends, long enough for
// the view that FillPlaceholders reads.
std::string Filled(std::string_view key, long long value) {
    return LanguageHelper::FillPlaceholders(Text(key), {LanguageHelper::FormatNumber(value)});
}

// For small numbers such as levels and multipliers, written as bare digits without group
// separators in either language.
std::string FilledPlain(std::string_view key, long long value) {
    return LanguageHelper::FillPlaceholders(Text(key), {std::to_string(value)});
}

} // namespace

// --- Tables and language -----------------------------------------------------------------

namespace {
// One table, from `folder` when one is given, else through the asset files.
bool LoadTable(const std::string& language, const std::string& folder, std::string_view consequence) {
    // A given folder is used as it stands, with no search through the asset files and no warning
    // from here. `consequence` serves only the asset path below.
    if (!folder.empty()) return Localization::LoadFile(language, folder + "/" + language + ".json");
    const std::string asset = "lang/" + language + ".json";
    const std::string path = engine::AssetFiles::Locate(asset);
    if (path.empty()) {
        engine::Log::Warning("the " + language + " text table " + engine::AssetFiles::Describe(asset) +
                             " was not found; " + std::string(consequence));
        return false;
    }
    return Localization::LoadFile(language, path);
}
} // namespace

// May be called again to replace the tables; references handed out by the text accessors must not
// be kept across that.
bool LanguageHelper::LoadTables(const std::string& folder) {
    // Set before the loading starts, so a lookup made afterwards does not start a second load,
    // even when both files fail.
    tablesRequested = true;
    // Each result is kept in its own variable so that the second table is tried even when the
    // first fails; joining the calls with && would skip it.
    bool english = LoadTable(kEnglish, folder, "screens show text keys where no text exists");
    bool turkish = LoadTable(kTurkish, folder, "Turkish screens show the English texts");
    Localization::SetFallbackLanguage(kEnglish);
    // With a given folder LoadTable does not spell out the consequence, so it is told here. On the
    // asset path a table that is not found has already been reported with it.
    if (!english && !folder.empty())
        engine::Log::Warning("English texts are missing: screens show text keys where no text exists");
    // Only fills in a language when none is set, so loading the tables again, or after
    // SetLanguage, keeps the player's choice.
    if (Localization::language().empty()) Localization::SetLanguage(kEnglish);
    return english && turkish;
}

// The match is exact and case-sensitive: "turkish" or "tr" is not supported, and SetLanguage would
// turn either into English.
bool LanguageHelper::IsSupportedLanguage(std::string_view language) {
    return language == kEnglish || language == kTurkish;
}

// Takes one of the two table names, not a device code; a code goes through LanguageForDevice
// first.
void LanguageHelper::SetLanguage(std::string_view language) {
    if (!IsSupportedLanguage(language)) {
        engine::Log::Warning("Unknown language \"" + std::string(language) + "\"; using English");
        Localization::SetLanguage(kEnglish);
        return;
    }
    Localization::SetLanguage(std::string(language));
}

// Does not trigger the table load, unlike the text accessors.
const std::string& LanguageHelper::GetLanguage() { return Localization::language(); }

std::string LanguageHelper::LanguageForDevice(std::string_view languageCode) {
    return engine::DeviceLocale::LanguageOf(languageCode) == "tr" ? kTurkish : kEnglish;
}

// Only answers with a choice; nothing changes until the caller hands it to SetLanguage.
std::string LanguageHelper::DeviceDefaultLanguage() {
    return LanguageForDevice(engine::DeviceLocale::PrimaryLanguage());
}

// --- Formats -----------------------------------------------------------------------------

std::string_view LanguageHelper::GroupSeparator() { return GetLanguage() == kTurkish ? "." : ","; }

// Depends on the language at the time of the call, so a number kept on screen has to be formatted
// again after a language change.
std::string LanguageHelper::FormatNumber(long long value) {
    return engine::NumberFormat::Grouped(value, GroupSeparator());
}

void LanguageHelper::WriteNumber(std::string& out, long long value) {
    engine::NumberFormat::WriteGrouped(out, value, GroupSeparator());
}

// The mirror of GroupSeparator. The two must stay different in each language, or "1.234" could be
// read both ways, and each must stay a single byte because WritePrice swaps them in place through
// [0].
std::string_view LanguageHelper::DecimalSeparator() { return GetLanguage() == kTurkish ? "," : "."; }

// Rewrites the separators without parsing the number. "1.299,99" has two characters after its last
// separator, so the comma is the decimal one and English gets "1,299.99". "1,299" has three, so
// its comma only groups and Turkish gets "1.299".
void LanguageHelper::WritePrice(std::string& out, std::string_view price) {
    out.assign(price);
    const size_t last = price.find_last_of(",.");
    // The npos test must come first, since the subtractions mean nothing without a separator. The
    // count covers all characters to the end, so the price is expected to end in its digits.
    const bool decimals = last != std::string_view::npos && price.size() - last - 1 >= 1 && price.size() - last - 1 <= 2;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != ',' && out[i] != '.') continue;
        out[i] = decimals && i == last ? DecimalSeparator()[0] : GroupSeparator()[0];
    }
}

std::string LanguageHelper::FormatDecimal(double value) {
    // Infinity and NaN show as "0", because llround has no defined result for them.
    if (!std::isfinite(value)) value = 0;
    const long long hundredths = std::llround(value * 100);
    // Integer division turns -50 / 100 into 0, which has lost its sign. From -100 down, the whole
    // part carries the minus itself, so adding one here would double it.
    std::string out(hundredths < 0 && hundredths > -100 ? "-" : ""); // -0.5 keeps its sign
    out += FormatNumber(hundredths / 100);
    // The remainder of a negative number is negative; the digits below need it positive.
    long long fraction = std::llabs(hundredths % 100);
    if (fraction == 0) return out;
    out += DecimalSeparator();
    // The tens digit is written even when it is 0: 0.05 leaves a fraction of 5 and must show as
    // "0.05", not "0.5". Only a final zero is left out.
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    return out;
}

std::string LanguageHelper::FormatPercent(int percent) {
    const std::string digits = std::to_string(percent);
    return GetLanguage() == kTurkish ? "%" + digits : digits + "%";
}

// 3725 seconds gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05". Hours are not reduced
// modulo 24, so 90000 seconds shows as "25:00:00".
std::string LanguageHelper::FormatCountdown(long long totalSeconds) {
    const long long t = std::max(0LL, totalSeconds);
    std::string out;
    engine::NumberFormat::AppendTwoDigits(out, t / 3600);
    out.push_back(':');
    engine::NumberFormat::AppendTwoDigits(out, t / 60 % 60);
    out.push_back(':');
    engine::NumberFormat::AppendTwoDigits(out, t % 60);
    return out;
}

std::string LanguageHelper::FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 16);
    FillPlaceholdersInto(out, text, values);
    return out;
}

// Walks the text once and copies values straight to `out`, never looking at them again. Neither
// `text` nor a value may point into `out`, because it is cleared before they are read.
void LanguageHelper::FillPlaceholdersInto(std::string& out, std::string_view text,
                                          std::initializer_list<std::string_view> values) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3';
        // A second digit means the number is not one of the three markers, so "%12" stays as
        // written. A translation therefore cannot place a digit right after a marker.
        const bool longer = marker && i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9';
        const size_t index = marker ? static_cast<size_t>(text[i + 1] - '1') : 0;
        // A marker with no value stays visible: "%3" with two values given is copied as "%3".
        if (marker && !longer && index < values.size()) {
            out.append(values.begin()[index]);
            // Steps over the marker's digit; the loop itself steps over the percent sign.
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
}

const std::string& LanguageHelper::GetText(std::string_view key) { return Text(key); }

// --- Texts with values -------------------------------------------------------------------

const char* LanguageHelper::MissionTypeKey(MissionType missionType) {
    // Checked because the number may come from a cast that matches no mission type; such a value
    // gets the "NoMission" key rather than a read past the table.
    const int index = static_cast<int>(missionType);
    return index >= 0 && index < kMissionTypeCount ? kMissionKeys[index] : kMissionKeys[0];
}

// "%1" is the target and "%2" the target plus 2, so a target of 10 offers 10 and 12 to texts that
// name a range. The rest ignore "%2".
std::string LanguageHelper::GetMissionText(MissionType missionType, int target) {
    std::string key = MissionTypeKey(missionType);
    if (target == 1) {
        std::string singular = key + std::string(kSingularSuffix);
        // The singular text is optional: without one the ordinary key stays, and the number 1 is
        // filled into that.
        if (Localization::Has(singular)) key = std::move(singular);
    }
    // Widened before the addition, so a target near the top of int does not overflow.
    return FillPlaceholders(Text(key), {FormatNumber(target), FormatNumber(static_cast<long long>(target) + 2)});
}

// 1.9 shows as "1 mile" and 0.9 as "0 miles", since the word follows the truncated number and not
// the distance itself.
std::string LanguageHelper::GetDistanceText(double distance) {
    // Truncate toward zero; out-of-range or NaN distances show as 0 rather than overflow.
    const double whole = std::trunc(distance);
    // The 9e18 bound lies just under the largest long long, about 9.22e18; casting a double beyond
    // that range is undefined.
    const long long n = std::isfinite(whole) && std::fabs(whole) < 9e18 ? static_cast<long long>(whole) : 0;
    // The singular is for exactly one mile shown: "0 miles", "1 mile", "2 miles".
    return FormatNumber(n) + " " + Text(n == 1 ? "mile" : "miles");
}

std::string LanguageHelper::GetLevelAwardText(int level) { return FilledPlain("LevelAwardText", level); }

// Ranks out of range show the nearest end: 25 reads "Rank20" and -1 reads "Rank0".
const std::string& LanguageHelper::GetRankText(int rank) { return Text(kRankKeys[std::clamp(rank, 0, kMaxRank)]); }

std::string LanguageHelper::GetRankAwardText1(int rank) {
    // Looks up two texts in one expression. Text starts the load at most once, so the second
    // lookup cannot replace the tables behind the first one's reference.
    return FillPlaceholders(Text("RankAwardText1"), {GetRankText(rank)});
}

std::string LanguageHelper::GetRankAwardText2(int multiplier) { return FilledPlain("RankAwardText2", multiplier); }

// Clamped like the ranks, so an id past the end repeats the last hint instead of failing.
const std::string& LanguageHelper::GetHintText(int hintId) {
    return Text(kHintKeys[std::clamp(hintId, 0, kHintCount - 1)]);
}

std::string LanguageHelper::GetFBShareCaptionText(long long score) { return Filled("FBShareCaption", score); }
std::string LanguageHelper::GetMessageBoxAwardCoinsText(long long award) { return Filled("MessageBoxAwardCoins", award); }
std::string LanguageHelper::GetMessageBoxAwardGemsText(long long award) { return Filled("MessageBoxAwardGems", award); }
std::string LanguageHelper::GetMessageBoxPurchaseCoinsText(long long award) {
    return Filled("MessageBoxPurchaseCoins", award);
}
std::string LanguageHelper::GetMessageBoxPurchaseGemsText(long long award) {
    return Filled("MessageBoxPurchaseGems", award);
}
std::string LanguageHelper::GetStoreCoinValueText(long long coins) { return Filled("StoreCoinValue", coins); }
std::string LanguageHelper::GetStoreGemValueText(long long gems) { return Filled("StoreGemValue", gems); }

// "%1" is the amount needed, "%2" the amount the offer gives and "%3" its price. The two amounts
// are grouped here, but the price goes in exactly as passed, so the caller brings it already
// written for the language.
std::string LanguageHelper::GetStoreSellCoinsMessageText(long long needed, long long buyValue, std::string_view buyPrice) {
    return FillPlaceholders(Text("StoreSellCoinsMessage"), {FormatNumber(needed), FormatNumber(buyValue), buyPrice});
}

std::string LanguageHelper::GetStoreSellGemsMessageText(long long needed, long long buyValue, std::string_view buyPrice) {
    return FillPlaceholders(Text("StoreSellGemsMessage"), {FormatNumber(needed), FormatNumber(buyValue), buyPrice});
}

std::string LanguageHelper::GetSaveMeLeftValueText(int leftVal) { return FilledPlain("SaveMeLeftValue", leftVal); }

// An index past the last plane shows the last plane's name, so a wrong index looks like a valid
// name on screen.
const std::string& LanguageHelper::GetPlaneNameText(int planeIndex) {
    return Text(kPlaneNameKeys[std::clamp(planeIndex, 0, kPlaneCount - 1)]);
}

// Fills in the rank's name and not its number, so the badge follows the rank texts of the
// language.
std::string LanguageHelper::GetDifficultyUnlockText(int rank) {
    return FillPlaceholders(Text("DifficultyUnlockAt"), {GetRankText(rank)});
}

// --- Plain texts: the key is the accessor's name without "Get" and "Text" unless noted ------

#define HEDGEHOP_PLAIN_TEXT(name, key) \
    const std::string& LanguageHelper::Get##name##Text() { return Text(key); }

// Each line defines one accessor, declared in the header: the first argument goes between "Get"
// and "Text", the second is the table key. A mistyped key still compiles and shows up only on
// screen. Some keys differ from the name, such as "FireAtWillBig" for FireAtWill and
// "DailyMissionNextHuntIn" for DailyMissionNextMissionIn, so renaming a method must leave its key
// alone. The lookup runs at every call, so a screen has to ask again after a language change.
HEDGEHOP_PLAIN_TEXT(PutFingerTutorialLeft, "PutFingerTutorialLeft")
HEDGEHOP_PLAIN_TEXT(PutFingerTutorialRight, "PutFingerTutorialRight")
HEDGEHOP_PLAIN_TEXT(MoveHorizontalTutorialTilt, "MoveHorizontalTutorialTilt")
HEDGEHOP_PLAIN_TEXT(MoveHorizontalTutorialTouch, "MoveHorizontalTutorialTouch")
HEDGEHOP_PLAIN_TEXT(MoveVerticalTutorialTilt, "MoveVerticalTutorialTilt")
HEDGEHOP_PLAIN_TEXT(MoveVerticalTutorialTouch, "MoveVerticalTutorialTouch")
HEDGEHOP_PLAIN_TEXT(MoveHorizontalTutorialKeys, "MoveHorizontalTutorialKeys")
HEDGEHOP_PLAIN_TEXT(MoveVerticalTutorialKeys, "MoveVerticalTutorialKeys")
HEDGEHOP_PLAIN_TEXT(MoveHorizontalTutorialPad, "MoveHorizontalTutorialPad")
HEDGEHOP_PLAIN_TEXT(MoveVerticalTutorialPad, "MoveVerticalTutorialPad")
HEDGEHOP_PLAIN_TEXT(TurnLeftTutorial, "TurnLeftTutorial")
HEDGEHOP_PLAIN_TEXT(TurnRightTutorial, "TurnRightTutorial")
HEDGEHOP_PLAIN_TEXT(LowFuelTutorial, "LowFuelTutorial")
HEDGEHOP_PLAIN_TEXT(LowHitPointTutorial, "LowHitPointTutorial")
HEDGEHOP_PLAIN_TEXT(LowArmorTutorial, "LowArmorTutorial")
HEDGEHOP_PLAIN_TEXT(FuelAheadTutorial, "FuelAheadTutorial")
HEDGEHOP_PLAIN_TEXT(PowerUpTutorial, "PowerUpTutorial")
HEDGEHOP_PLAIN_TEXT(PowerDownTutorial, "PowerDownTutorial")
HEDGEHOP_PLAIN_TEXT(BossTutorialLeft, "BossTutorialLeft")
HEDGEHOP_PLAIN_TEXT(BossTutorialRight, "BossTutorialRight")
HEDGEHOP_PLAIN_TEXT(BossTutorialX, "BossTutorialX")
HEDGEHOP_PLAIN_TEXT(BossTutorialKeys, "BossTutorialKeys")

HEDGEHOP_PLAIN_TEXT(FireAtWill, "FireAtWillBig")
HEDGEHOP_PLAIN_TEXT(CeaseFire, "CeaseFireBig")
HEDGEHOP_PLAIN_TEXT(JoystickConnected, "JoystickConnected")
HEDGEHOP_PLAIN_TEXT(JoystickDisconnected, "JoystickDisconnected")
HEDGEHOP_PLAIN_TEXT(Go, "GoBig")

HEDGEHOP_PLAIN_TEXT(MessageBoxOK, "MessageBoxOK")
HEDGEHOP_PLAIN_TEXT(MessageBoxBuy, "MessageBoxBuy")
HEDGEHOP_PLAIN_TEXT(MessageBoxPurchaseFail, "MessageBoxPurchaseFail")
HEDGEHOP_PLAIN_TEXT(MessageBoxVideoFail, "MessageBoxVideoFail")
HEDGEHOP_PLAIN_TEXT(MessageBoxPurchasePending, "MessageBoxPurchasePending")
HEDGEHOP_PLAIN_TEXT(StoreRestoreNothing, "StoreRestoreNothing")
HEDGEHOP_PLAIN_TEXT(StoreConfirmTitle, "StoreConfirmTitle")
HEDGEHOP_PLAIN_TEXT(StoreConfirmNote, "StoreConfirmNote")
HEDGEHOP_PLAIN_TEXT(StoreCoinsTitle, "StoreCoinsTitle")
HEDGEHOP_PLAIN_TEXT(StoreGemsTitle, "StoreGemsTitle")
HEDGEHOP_PLAIN_TEXT(StoreExtrasTitle, "StoreExtrasTitle")
HEDGEHOP_PLAIN_TEXT(PleaseWait, "PleaseWait")
HEDGEHOP_PLAIN_TEXT(SpendCoinsFail, "SpendCoinsFail")
HEDGEHOP_PLAIN_TEXT(SpendGemsFail, "SpendGemsFail")
HEDGEHOP_PLAIN_TEXT(UpgradeRemoveAds, "UpgradeRemoveAds")
HEDGEHOP_PLAIN_TEXT(UpgradeDoubleCoins, "UpgradeDoubleCoins")
HEDGEHOP_PLAIN_TEXT(UpgradeRestorePurchases, "UpgradeRestorePurchases")
HEDGEHOP_PLAIN_TEXT(UpgradeAlreadyPurchased, "UpgradeAlreadyPurchased")
HEDGEHOP_PLAIN_TEXT(UpgradeNotAvailable, "UpgradeNotAvailable")
HEDGEHOP_PLAIN_TEXT(UpgradePurchaseSuccess, "UpgradePurchaseSuccess")
HEDGEHOP_PLAIN_TEXT(UpgradeRestoreSuccess, "UpgradeRestoreSuccess")
HEDGEHOP_PLAIN_TEXT(UpgradeRestoreFail, "UpgradeRestoreFail")

HEDGEHOP_PLAIN_TEXT(FacebookLikeDesc, "FacebookLikeDesc")
HEDGEHOP_PLAIN_TEXT(TwitterFollowDesc, "TwitterFollowDesc")
HEDGEHOP_PLAIN_TEXT(WatchVideoDescCoins, "WatchVideoDescCoins")
HEDGEHOP_PLAIN_TEXT(WatchVideoDescGems, "WatchVideoDescGems")
HEDGEHOP_PLAIN_TEXT(AlreadyAwarded, "AlreadyAwarded")
HEDGEHOP_PLAIN_TEXT(WatchLater, "WatchLater")
HEDGEHOP_PLAIN_TEXT(FBInviteFriendsTitle, "FBInviteFriendsTitle")
HEDGEHOP_PLAIN_TEXT(FBInviteFriendsMessage, "FBInviteFriendsMessage")
HEDGEHOP_PLAIN_TEXT(FBLoginInfo, "FBLoginInfo")
HEDGEHOP_PLAIN_TEXT(FBLogoutInfo, "FBLogoutInfo")
HEDGEHOP_PLAIN_TEXT(FBLoginFailedInfo, "FBLoginFailedInfo")

HEDGEHOP_PLAIN_TEXT(DailyMissionNextMissionIn, "DailyMissionNextHuntIn")
HEDGEHOP_PLAIN_TEXT(DailyMissionMustDoIn, "DailyMissionMustDoIn")
HEDGEHOP_PLAIN_TEXT(DailyMissionNextGoHuntLine1, "DailyMissionGoHuntLine1")
HEDGEHOP_PLAIN_TEXT(DailyMissionNextGoHuntLine2, "DailyMissionGoHuntLine2")

HEDGEHOP_PLAIN_TEXT(QuitMessage, "QuitMessage")
HEDGEHOP_PLAIN_TEXT(Quit, "Quit")
HEDGEHOP_PLAIN_TEXT(Play, "Play")
HEDGEHOP_PLAIN_TEXT(InitialControlsCalibrate, "InitialControlsCalibrate")
HEDGEHOP_PLAIN_TEXT(CalibrationDescription, "CalibrationDescription")
HEDGEHOP_PLAIN_TEXT(CalibrationSuccess, "CalibrationSuccess")
HEDGEHOP_PLAIN_TEXT(CalibrationReset, "CalibrationReset")
HEDGEHOP_PLAIN_TEXT(SwipeToSelect, "SwipeToSelect")
HEDGEHOP_PLAIN_TEXT(ExclusiveBig, "ExclusiveBig")
HEDGEHOP_PLAIN_TEXT(StarterKit, "StarterKit")
HEDGEHOP_PLAIN_TEXT(Bonus25, "Bonus25")

HEDGEHOP_PLAIN_TEXT(CloudSaveSuccess, "CloudSaveSuccess")
HEDGEHOP_PLAIN_TEXT(CloudLoadSuccess, "CloudLoadSuccess")
HEDGEHOP_PLAIN_TEXT(CloudNoData, "CloudNoData")
HEDGEHOP_PLAIN_TEXT(You, "You")

#undef HEDGEHOP_PLAIN_TEXT

} // namespace game
