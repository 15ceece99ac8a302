/*
 * Checks what text lookup gives when a key, a language or a whole file is missing, and how locale
 * names reduce to a language code. The tables sit in static state behind Localization, so the
 * fixture clears them before and after each of its tests. Tests fill a table directly or by
 * loading small JSON files they write, then read it back through Get.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/ui/Localization.h"

using engine::Localization;

namespace {

struct LocalizationTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-data" / "localization";
    void SetUp() override {
        Localization::Clear();
        std::filesystem::create_directories(dir);
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        engine::Log::SetQuiet(false);
        Localization::Clear();
    }
    std::string Write(const char* name, const char* text) {
        auto path = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

} // namespace

TEST_F(LocalizationTest, MissingKeyShowsTheKeyAndFallbackFillsGaps) {
    Localization::SetTable("English", {{"Hello", "Hello"}, {"Only", "English only"}, {"Blank", "Fallback"}});
    // An empty translation counts as missing: Blank is empty in Turkish, so Get has to go on to
    // the English table.
    Localization::SetTable("Turkish", {{"Hello", "Merhaba"}, {"Blank", ""}});
    Localization::SetFallbackLanguage("English");
    Localization::SetLanguage("Turkish");
    EXPECT_EQ(Localization::Get("Hello"), "Merhaba");
    EXPECT_EQ(Localization::Get("Only"), "English only");
    EXPECT_EQ(Localization::Get("Blank"), "Fallback");
    EXPECT_EQ(Localization::Get("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(&Localization::Get("NoSuchKey"), &Localization::Get("NoSuchKey")); // cached, logged once
    EXPECT_FALSE(Localization::Has("NoSuchKey"));
}

TEST_F(LocalizationTest, MissingOrDamagedFilesAreSurvived) {
    // The counter is a running total, so only its rise is compared. It has to count the four
    // failed loads even while the log is quiet.
    const int before = engine::Log::WarningCount();
    EXPECT_FALSE(Localization::LoadFile("English", (dir / "absent.json").string()));
    EXPECT_FALSE(Localization::LoadFile("English", Write("broken.json", "{\"Hello\": \"Hel")));
    EXPECT_FALSE(Localization::LoadFile("English", Write("array.json", "[1, 2]")));
    EXPECT_FALSE(Localization::LoadFile("English", Write("empty.json", "")));
    EXPECT_GE(engine::Log::WarningCount() - before, 4);
    EXPECT_FALSE(Localization::HasLanguage("English"));
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("Hello"), "Hello");

    // A good file loads; entries that are not texts are skipped, the rest kept.
    ASSERT_TRUE(
        Localization::LoadFile("English", Write("good.json", "{\"Hi\": \"Hi!\", \"Bad\": 3, \"Ç\": \"ç\"}")));
    EXPECT_EQ(Localization::Get("Hi"), "Hi!");
    EXPECT_EQ(Localization::Get("Bad"), "Bad");
    EXPECT_EQ(Localization::Get("Ç"), "ç");
    // A damaged reload keeps the table that was there.
    EXPECT_FALSE(Localization::LoadFile("English", Write("broken2.json", "{")));
    EXPECT_EQ(Localization::Get("Hi"), "Hi!");
}

TEST(DeviceLocale, LanguageCodeOfLocaleNames) {
    struct Case {
        const char* name;
        const char* want;
    };
    // A code is expected when two or three letters stand before the first separator, and it comes
    // back in lower case: TR gives tr, fil_PH gives fil. C, POSIX and 1r_TR give an empty text.
    const Case cases[] = {{"tr_TR.UTF-8", "tr"},
                          {"en-US", "en"},
                          {"TR", "tr"},
                          {"de_DE@euro", "de"},
                          {"fil_PH", "fil"},
                          {"C", ""},
                          {"C.UTF-8", ""},
                          {"POSIX", ""},
                          {"", ""},
                          {"t", ""},
                          {"english", ""},
                          {"1r_TR", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::DeviceLocale::LanguageOf(c.name), c.want) << c.name;
}
