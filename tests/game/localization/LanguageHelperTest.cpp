/*
 * Checks how numbers, prices, distances, countdowns and whole sentences are written in English and
 * Turkish, and which language is used when a choice, a device setting or a text table fails. The
 * language and the loaded tables are static state shared by all callers, so tests switch them
 * through SetLanguage and LoadTables and then ask for the text again. The fixture loads the tables
 * anew before each of its tests and returns to English afterwards. The last two tests stand
 * outside it, since one needs only environment variables and the other loads damaged tables
 * itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AssetFiles.h"
#include "engine/ui/Localization.h"
#include "helpers/ScopedEnv.h"
#include "helpers/TempFolder.h"
#include "game/localization/LanguageHelper.h"

using game::LanguageHelper;
using game::MissionType;

namespace {

// Clearing first means a test cannot pass on tables left by an earlier one. Teardown goes back to
// English because some tests, such as AccessorsFillTheirValues, expect it without choosing it.
struct LanguageHelperTest : ::testing::Test {
    void SetUp() override {
        engine::Localization::Clear();
        ASSERT_TRUE(LanguageHelper::LoadTables());
    }
    void TearDown() override { LanguageHelper::SetLanguage(LanguageHelper::kEnglish); }
};

using testsupport::ScopedEnv;

} // namespace

// Covers the edges of grouping: 999 takes no separator and 1000 takes one, and -999 must not gain
// one right after its sign. The last value is the smallest long long, whose magnitude has no
// positive counterpart in that type; it is written as a subtraction because its digits alone do
// not fit a long long literal.
TEST_F(LanguageHelperTest, GroupedNumbersFollowTheGameLanguageNotTheProcessLocale) {
    struct Case { long long value; const char* english; const char* turkish; };
    const Case cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1000, "1,000", "1.000"},
        {1234567, "1,234,567", "1.234.567"},
        {-1234, "-1,234", "-1.234"},
        {-999, "-999", "-999"},
        {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases) {
        LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
        EXPECT_EQ(LanguageHelper::FormatNumber(c.value), c.english);
        LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
        EXPECT_EQ(LanguageHelper::FormatNumber(c.value), c.turkish);
    }
}

// Decimals and percentages follow the language too: Turkish writes a decimal comma and puts the
// percent sign first.
TEST_F(LanguageHelperTest, DecimalsAndPercentagesFollowTheGameLanguage) {
    // Whole values drop the decimal part, 0.25 keeps both digits, and 0.999 rounds up to 1. In
    // 1234.5 the two separators swap roles between the languages.
    struct Decimal { double value; const char* english; const char* turkish; };
    const Decimal decimals[] = {
        {0.6, "0.6", "0,6"}, {1.6, "1.6", "1,6"}, {4, "4", "4"}, {8, "8", "8"}, {0.25, "0.25", "0,25"},
        {1234.5, "1,234.5", "1.234,5"}, {-0.5, "-0.5", "-0,5"}, {0.999, "1", "1"}, {0, "0", "0"},
    };
    for (const auto& c : decimals) {
        LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
        EXPECT_EQ(LanguageHelper::FormatDecimal(c.value), c.english) << c.value;
        LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
        EXPECT_EQ(LanguageHelper::FormatDecimal(c.value), c.turkish) << c.value;
    }
    struct Percent { int value; const char* english; const char* turkish; };
    for (const auto& c : {Percent{0, "0%", "%0"}, Percent{37, "37%", "%37"}, Percent{100, "100%", "%100"}}) {
        LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
        EXPECT_EQ(LanguageHelper::FormatPercent(c.value), c.english);
        LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
        EXPECT_EQ(LanguageHelper::FormatPercent(c.value), c.turkish);
    }
}

// The given price may use either convention, so the digits after the last separator decide its
// role: one or two make it a decimal mark, as in "1,99", and three make it a grouping mark, as in
// "1,299". In "1.299,99" the dot groups and the comma is the decimal mark. A separator with
// nothing after it, as in "5,", is treated as grouping and becomes a dot in Turkish.
TEST_F(LanguageHelperTest, PriceTextsTakeTheGameLanguagesSeparators) {
    struct Price { const char* given; const char* english; const char* turkish; };
    const Price prices[] = {
        {"1,99", "1.99", "1,99"},         {"1.99", "1.99", "1,99"},     {"99,9", "99.9", "99,9"},
        {"1.299,99", "1,299.99", "1.299,99"}, {"1,299", "1,299", "1.299"}, {"20", "20", "20"},
        {"", "", ""},                     {"5,", "5,", "5."},
    };
    // Starts with text in it, and is reused for all prices, to show that WritePrice replaces the
    // content; the empty price must leave it empty.
    std::string out = "left over";
    for (const auto& c : prices) {
        LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
        LanguageHelper::WritePrice(out, c.given);
        EXPECT_EQ(out, c.english) << c.given;
        LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
        LanguageHelper::WritePrice(out, c.given);
        EXPECT_EQ(out, c.turkish) << c.given;
    }
}

// Miles are cut down, not rounded, before the word is chosen: 1.99 becomes 1 and reads "1 mile",
// while 0.6 becomes 0 and takes the plural. Turkish uses one word throughout.
TEST_F(LanguageHelperTest, DistanceTakesTheSingularForExactlyOneWholeMile) {
    struct Case { double miles; const char* english; const char* turkish; };
    const Case cases[] = {
        {0.0, "0 miles", "0 mil"},
        {0.6, "0 miles", "0 mil"},
        {1.0, "1 mile", "1 mil"},
        {1.99, "1 mile", "1 mil"},
        {2.0, "2 miles", "2 mil"},
        {12345.6, "12,345 miles", "12.345 mil"},
    };
    for (const auto& c : cases) {
        LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
        EXPECT_EQ(LanguageHelper::GetDistanceText(c.miles), c.english) << c.miles;
        LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
        EXPECT_EQ(LanguageHelper::GetDistanceText(c.miles), c.turkish) << c.miles;
    }
}

TEST_F(LanguageHelperTest, AccessorsFillTheirValues) {
    // The texts are built while the array is filled, so all of them are in English. Out-of-range
    // input is covered too: rank 25 gives the text of rank 20, rank -3 the lowest one, hint 14
    // that of hint 13, and mission type 99 a closing text. The price "$%2.99" holds what looks
    // like a placeholder and must come through untouched. Level and gems-left values stay
    // ungrouped, unlike coin amounts.
    struct Case { std::string got; std::string want; };
    const Case cases[] = {
        {LanguageHelper::GetMissionText(MissionType::DieBetweenXMilesAndYMiles, 6), "Crash between 6 and 8 miles"},
        {LanguageHelper::GetMissionText(MissionType::ScoreXPoints, 1250000), "Score 1,250,000 points in total"},
        {LanguageHelper::GetMissionText(MissionType::FlyXMiles, 1), "Fly 1 mile in total"},
        {LanguageHelper::GetMissionText(MissionType::KillXBosses, 1), "Destroy a boss"},
        {LanguageHelper::GetMissionText(MissionType::DailyBossHunt, 0), "Daily boss hunt complete!"},
        {LanguageHelper::GetMissionText(static_cast<MissionType>(99), 3), "All missions complete!"},
        {LanguageHelper::GetStoreSellCoinsMessageText(1500, 5000, "$%2.99"),
         "Not enough coins! You are short by 1,500.\nGet 5,000 coins for $%2.99?"},
        {LanguageHelper::GetLevelAwardText(12000), "You reached level 12000!"},
        {LanguageHelper::GetRankText(25), "Sky Legend"},
        {LanguageHelper::GetRankText(20), "Sky Legend"},
        {LanguageHelper::GetRankText(-3), "Recruit"},
        {LanguageHelper::GetRankAwardText1(3), "Promoted to Sergeant!"},
        {LanguageHelper::GetRankAwardText2(13), "Score multiplier is now 13X"},
        {LanguageHelper::GetSaveMeLeftValueText(1000), "Gems left: 1000"},
        {LanguageHelper::GetMessageBoxAwardCoinsText(1000), "You earned 1,000 coins!"},
        {LanguageHelper::GetStoreGemValueText(2250), "2,250 gems"},
        {LanguageHelper::GetHintText(5), LanguageHelper::GetText("Hint5")},
        {LanguageHelper::GetHintText(13), LanguageHelper::GetText("Hint13")},
        {LanguageHelper::GetHintText(14), LanguageHelper::GetText("Hint13")},
        {LanguageHelper::GetHintText(-1), LanguageHelper::GetText("Hint0")},
        {LanguageHelper::GetFireAtWillText(), "FIRE AT WILL!"},
        {LanguageHelper::GetDailyMissionNextMissionInText(), LanguageHelper::GetText("DailyMissionNextHuntIn")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);

    // Only texts asked for from here on are Turkish, with dots for grouping.
    LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
    EXPECT_EQ(LanguageHelper::GetMissionText(MissionType::ScoreXPoints, 1250000), "Toplam 1.250.000 puan topla");
    EXPECT_EQ(LanguageHelper::GetRankAwardText1(0), "Acemi Er rütbesine terfi ettin!");
    EXPECT_EQ(LanguageHelper::GetGoText(), "BAŞLA!");
}

// A number is read with all its digits, so "%20" is not taken as "%2" followed by 0, which would
// give "b0". A token without a value, such as "%4", and a lone percent sign stay as they are.
TEST_F(LanguageHelperTest, PlaceholdersAreFilledInOnePass) {
    struct Case { const char* text; std::string want; };
    const Case cases[] = {
        {"%1 and %1", "a and a"},
        {"%2-%1-%3", "b-a-c"},
        {"up %20 now", "up %20 now"},
        {"%3", "c"},
        {"100%", "100%"},
        {"%4 %", "%4 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageHelper::FillPlaceholders(c.text, {"a", "b", "c"}), c.want);
    // The first "%2" is the value put in for "%1" and is not scanned again; the second stays
    // because only one value was given.
    EXPECT_EQ(LanguageHelper::FillPlaceholders("%1 %2", {"%2"}), "%2 %2");
}

// Hours are not folded into days, so 30 hours read "30:00:00", and they grow to three digits at
// 100. Negative time counts as zero.
TEST_F(LanguageHelperTest, CountdownIsTwoDigitFieldsAndNeverNegative) {
    struct Case { long long seconds; const char* want; };
    const Case cases[] = {{0, "00:00:00"}, {5 * 3600 + 7 * 60 + 9, "05:07:09"}, {30 * 3600, "30:00:00"},
                          {100 * 3600 + 59, "100:00:59"}, {-12, "00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(LanguageHelper::FormatCountdown(c.seconds), c.want);
}

TEST_F(LanguageHelperTest, UnknownLanguageFallsBackToEnglishAndSwitchingChangesNewTexts) {
    LanguageHelper::SetLanguage("Klingon");
    // Reports the language really in use, not the unknown name that was asked for.
    EXPECT_EQ(LanguageHelper::GetLanguage(), "English");
    EXPECT_EQ(LanguageHelper::GetQuitText(), "Quit");
    LanguageHelper::SetLanguage("Turkish");
    EXPECT_EQ(LanguageHelper::GetQuitText(), "Çık");
}

// A Turkish code decides with or without an encoding suffix, and any other listed setting gives
// English. In the last case LANGUAGE outweighs LANG, and the first entry of its list is the one
// that counts.
TEST(LanguageChoice, DeviceLanguageDecidesTheFirstStartLanguage) {
    struct Case { const char* lang; const char* language; const char* want; };
    const Case cases[] = {
        {"tr_TR.UTF-8", nullptr, "Turkish"},
        {"tr_TR", nullptr, "Turkish"},
        {"en_US.UTF-8", nullptr, "English"},
        {"de_DE.UTF-8", nullptr, "English"},
        {"C.UTF-8", nullptr, "English"},
        {nullptr, nullptr, "English"},
        {"C.UTF-8", "tr_TR:en_US", "Turkish"},
    };
    for (const auto& c : cases) {
        // Both variables are set for every case, so the settings of the machine running the tests
        // cannot decide the result; null stands for unset.
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv language("LANGUAGE", c.language);
        EXPECT_EQ(LanguageHelper::DeviceDefaultLanguage(), c.want)
            << "LANG=" << (c.lang ? c.lang : "(unset)") << " LANGUAGE=" << (c.language ? c.language : "(unset)");
    }
}

TEST(LanguageTables, ADamagedOrMissingTableFallsBackToEnglishThenToKeys) {
    engine::Log::SetQuiet(true);
    testsupport::TempFolder folder("hedgehop-lang");
    std::filesystem::copy_file(engine::AssetFiles::Locate("lang/English.json"), folder.File("English.json"));
    // The JSON breaks off inside a string, so it cannot be parsed. The temporary stream closes at
    // the end of the statement, which puts the text on disc before the tables are loaded.
    std::ofstream(folder.File("Turkish.json")) << "{\"PleaseWait\": \"Lütfen";
    engine::Localization::Clear();
    // One bad table is enough for false, yet the good English one is loaded and serves the texts
    // below.
    EXPECT_FALSE(LanguageHelper::LoadTables(folder.Path()));
    LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
    EXPECT_EQ(LanguageHelper::GetLanguage(), "Turkish"); // the player's choice is kept
    EXPECT_EQ(LanguageHelper::GetPleaseWaitText(), "Please wait...");
    EXPECT_EQ(LanguageHelper::FormatNumber(1234), "1.234"); // numbers still follow the language

    testsupport::TempFolder empty("hedgehop-lang");
    engine::Localization::Clear();
    EXPECT_FALSE(LanguageHelper::LoadTables(empty.Path()));
    // With no table at all, the lookup returns the key itself.
    EXPECT_EQ(LanguageHelper::GetPleaseWaitText(), "PleaseWait");
    // Still readable without tables, because the unit words "mile" and "miles" are themselves the
    // keys.
    EXPECT_EQ(LanguageHelper::GetDistanceText(3), "3 miles");

    // Puts the real tables back, since later tests in the same process share them.
    engine::Localization::Clear();
    EXPECT_TRUE(LanguageHelper::LoadTables());
    engine::Log::SetQuiet(false);
}
