#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/hud/HudCounter.h"
#include "game/localization/LanguageHelper.h"

using game::HudCounter;
using game::LanguageHelper;

namespace {

struct HudCounterTest : ::testing::Test {
    void SetUp() override {
        engine::Localization::Clear();
        ASSERT_TRUE(LanguageHelper::LoadTables());
    }
    void TearDown() override { LanguageHelper::SetLanguage(LanguageHelper::kEnglish); }
};

// The counters read in the current language's grouping, with the distance's unit and the
// multiplier's mark.
TEST_F(HudCounterTest, TextsAreGroupedInBothLanguages) {
    struct Case {
        const char* language;
        HudCounter::Kind kind;
        long long value;
        const char* text;
    };
    const Case cases[] = {
        {LanguageHelper::kEnglish, HudCounter::Kind::Number, 0, "0"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Number, 999, "999"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Number, 1000, "1,000"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Number, 1234567, "1,234,567"},
        {LanguageHelper::kTurkish, HudCounter::Kind::Number, 1234567, "1.234.567"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Distance, 0, "0 miles"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Distance, 1, "1 mile"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Distance, 2, "2 miles"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Distance, 12500, "12,500 miles"},
        {LanguageHelper::kTurkish, HudCounter::Kind::Distance, 12500, "12.500 mil"},
        {LanguageHelper::kEnglish, HudCounter::Kind::Multiplier, 4, "4X"},
    };
    for (const Case& c : cases) {
        LanguageHelper::SetLanguage(c.language);
        std::string out(5, '?');
        HudCounter::Write(out, c.kind, c.value);
        EXPECT_EQ(out, c.text) << c.language << " " << c.value;
        if (c.kind == HudCounter::Kind::Distance) {
            EXPECT_EQ(out, LanguageHelper::GetDistanceText(static_cast<double>(c.value))) << "same as the popup";
        }
    }
}

// The label is rewritten only when the number changes, in place, and a length change is
// reported once so the backing is resized only then.
TEST_F(HudCounterTest, RewritesOnlyOnChangeAndReportsLengthChanges) {
    engine::Label label;
    HudCounter counter;
    counter.label = &label;
    EXPECT_TRUE(counter.Set(5)); // first text
    EXPECT_EQ(label.text, "5");
    label.text.reserve(32);
    const char* storage = label.text.data();
    EXPECT_FALSE(counter.Set(6)); // same length
    EXPECT_FALSE(counter.Set(6)); // unchanged: not rewritten
    EXPECT_TRUE(counter.Set(1000));
    EXPECT_EQ(label.text, "1,000");
    EXPECT_EQ(label.text.data(), storage) << "no new buffer for a new number";
    EXPECT_FALSE(counter.Set(1001));
    counter.Invalidate();
    label.text.assign(1, 'x');
    EXPECT_FALSE(counter.Set(1001)); // rewritten, same length as before
    EXPECT_EQ(label.text, "1,001");
    HudCounter none;
    EXPECT_FALSE(none.Set(3)); // no label: nothing to do
}

} // namespace
