/*
 * Pins down how numbers and flags turn into text and back in ValueText, and checks that the result
 * does not depend on the device locale. The first three tests run tables of texts through a
 * parser, comparing whether a value came back and then the value itself, and check the exact text
 * the formatters write. The last test switches the whole process to a Turkish locale, repeats key
 * cases, then saves and loads through SaveHelper. That locale is shared process state, so the test
 * must put it back before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>

#include "engine/platform/PreferenceStore.h"
#include "game/save/SaveHelper.h"
#include "game/save/ValueText.h"

using game::ValueText;

namespace {

TEST(ValueText, IntegersParseAsStoredAndRejectEverythingElse) {
    struct Case {
        const char* text;
        bool ok;
        // Compared only on rows where ok is true; the 0 on rejected rows is filler.
        int value;
    } cases[] = {
        {"5", true, 5},
        {"-1", true, -1},
        {" +42 ", true, 42},
        {"\t2500\n", true, 2500},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1,000", false, 0},
        {"1.5", false, 0},
        {"12a", false, 0},
        {"--1", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        auto parsed = ValueText::ParseInt(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << '"' << c.text << '"';
        // EXPECT_EQ above does not stop the test, so this guard keeps an empty result from being
        // dereferenced.
        if (parsed && c.ok) {
            EXPECT_EQ(*parsed, c.value) << c.text;
        }
    }
    EXPECT_EQ(ValueText::FormatInt(-1), "-1");
    EXPECT_EQ(ValueText::FormatInt(2500), "2500");
}

TEST(ValueText, FloatsReadBackExactlyAndAcceptTheUsualForms) {
    // The fallback -99 is not among the inputs, so a failed parse cannot pass as a match.
    for (float v : {0.0f, 0.5f, -0.7f, 1.0f, 1e-7f, 3.4e38f, -123456.789f, 0.1f})
        EXPECT_EQ(ValueText::ParseFloat(ValueText::FormatFloat(v)).value_or(-99.0f), v) << v;
    EXPECT_EQ(ValueText::FormatFloat(0.5f), "0.5");
    // The float nearest -0.7 is about -0.69999999, so the formatter must pick the short text that
    // still reads back to the same float.
    EXPECT_EQ(ValueText::FormatFloat(-0.7f), "-0.7");
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {" +2.5e1 ", true, 25.0f},
        {".5", true, 0.5f},
        {"5.", true, 5.0f},
        {"1E-2", true, 0.01f},
        {"0,5", false, 0}, // one half from a device that writes a decimal comma, not five
        {"0,125", false, 0},
        {"1,000.5", false, 0},
        {"-0,7", false, 0},
        {"", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"1.2.3", false, 0},
        {"abc", false, 0},
        {"1e999", false, 0},
        {".", false, 0},
        {"+", false, 0},
    };
    for (const Case& c : cases) {
        auto parsed = ValueText::ParseFloat(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << '"' << c.text << '"';
        if (parsed && c.ok) {
            EXPECT_FLOAT_EQ(*parsed, c.value) << c.text;
        }
    }
    // NaN never equals itself, so this needs isnan; the fallback 0 makes a failed parse fail the
    // check.
    EXPECT_TRUE(std::isnan(ValueText::ParseFloat(ValueText::FormatFloat(NAN)).value_or(0)));
    EXPECT_EQ(ValueText::ParseFloat(ValueText::FormatFloat(-INFINITY)).value_or(0), -INFINITY);
}

TEST(ValueText, BoolsIgnoreCaseAndWhiteSpace) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    } cases[] = {{"True", true, true},   {"true", true, true},   {" FALSE ", true, false},
                 {"False", true, false}, {"1", false, false},    {"yes", false, false},
                 {"", false, false},     {"Truee", false, false}};
    for (const Case& c : cases) {
        auto parsed = ValueText::ParseBool(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_EQ(*parsed, c.value) << c.text;
        }
    }
    EXPECT_EQ(ValueText::FormatBool(true), "True");
    EXPECT_EQ(ValueText::FormatBool(false), "False");
}

// A Turkish device writes "0,5" for one half; the profile must not change with the device.
TEST(ValueText, NumberTextsIgnoreATurkishLocale) {
    const char* kTurkish = "tr_TR.UTF-8";
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, kTurkish)) {
        std::fprintf(stderr, "*** SKIPPED: the %s locale is not installed (localedef -i tr_TR -f UTF-8 %s)\n",
                     kTurkish, kTurkish);
        // Returns from the test here; the failed setlocale changed nothing, so there is nothing to
        // restore.
        GTEST_SKIP() << "the " << kTurkish << " locale is not installed";
    }
    // Covers C++ streams and facets as well as the C functions. std::locale throws on an unknown
    // name, which is why the setlocale check comes first.
    std::locale previousGlobal = std::locale::global(std::locale(kTurkish));
    char probe[16];
    // Proves the decimal comma is active; otherwise the checks below could pass without testing
    // anything.
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5") << "the Turkish locale is not in effect";

    EXPECT_EQ(ValueText::FormatFloat(0.5f), "0.5");
    EXPECT_EQ(ValueText::FormatFloat(-0.7f), "-0.7");
    EXPECT_EQ(ValueText::FormatInt(-1), "-1");
    EXPECT_EQ(ValueText::FormatInt(2500), "2500");
    EXPECT_EQ(ValueText::ParseFloat("0.5").value_or(0), 0.5f);
    EXPECT_FALSE(ValueText::ParseFloat("0,5").has_value());
    EXPECT_EQ(ValueText::ParseInt("-1").value_or(0), -1);
    // "I" lower-cases to a dotless i in Turkish; the flag words must still read.
    EXPECT_EQ(ValueText::ParseBool("TRUE"), true);
    EXPECT_EQ(ValueText::ParseFloat("INFINITY").value_or(0), INFINITY);

    engine::PreferenceStore::Close();
    game::SaveHelper::SaveFloat("sensitivity", 0.5f);
    game::SaveHelper::SaveInt("coins", -1);
    // Checks the stored text itself, since a save and load that both used the comma would still
    // round-trip 0.5.
    EXPECT_EQ(game::SaveHelper::PrimaryText("sensitivity"), "0.5");
    EXPECT_EQ(game::SaveHelper::LoadFloat("sensitivity", 0), 0.5f);
    EXPECT_EQ(game::SaveHelper::LoadInt("coins", 0), -1);
    engine::PreferenceStore::Close();

    // The C locale is restored last because setting a named global C++ locale also calls
    // setlocale. The checks above are all non-fatal, so a failed one still reaches these lines.
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace
