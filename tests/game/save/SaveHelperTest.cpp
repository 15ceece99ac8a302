/*
 * Checks how a single value is kept as two scrambled copies and what a reader gets when they are
 * missing, malformed or at odds. Values are saved through SaveHelper into the process-wide
 * PreferenceStore, where a test can change one copy directly by its scrambled name before reading
 * again. A value counts as present only while both copies are there and agree; otherwise the loads
 * hand back the caller's default. The case tables use one key throughout, so the store is emptied
 * before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "game/save/SaveHelper.h"
#include "game/save/StringEncryptor.h"

using engine::PreferenceStore;
using game::SaveHelper;
using game::StoredValueState;
using game::StringEncryptor;

namespace {

// Closes the store before and after each test so that no entries pass between them. The test that
// counts entries does not clear the store itself and relies on this.
class SaveHelperTest : public ::testing::Test {
  protected:
    void SetUp() override { PreferenceStore::Close(); }
    void TearDown() override { PreferenceStore::Close(); }
    // An entry's name is scrambled with the same key as its value, so these two names lead to the
    // two copies of one value.
    static std::string PrimaryKey(const std::string& key) { return StringEncryptor::EncryptStr(key); }
    static std::string ControlKey(const std::string& key) { return StringEncryptor::EncryptStrControl(key); }
};

TEST_F(SaveHelperTest, StoredValuesReadBackAndDefaultsFillTheGaps) {
    struct Case {
        const char* what;
        std::function<void()> save;
        std::function<bool()> check;
    } cases[] = {
        {"int reads as int and as text", [] { SaveHelper::SaveInt("k", 5); },
         [] { return SaveHelper::LoadInt("k", 0) == 5 && SaveHelper::LoadString("k", "") == "5"; }},
        {"empty text is present, not the default", [] { SaveHelper::SaveString("k", ""); },
         [] { return SaveHelper::HasKey("k") && SaveHelper::LoadString("k", "dflt").empty(); }},
        {"lower-case true is a bool", [] { SaveHelper::SaveString("k", "true"); },
         [] { return SaveHelper::LoadBool("k", false); }},
        {"bool texts", [] { SaveHelper::SaveBool("k", true); },
         [] { return SaveHelper::LoadString("k", "") == "True" && SaveHelper::LoadBool("k", false); }},
        {"float", [] { SaveHelper::SaveFloat("k", -0.7f); },
         [] { return SaveHelper::LoadFloat("k", 0) == -0.7f; }},
        {"missing value gives every default", [] {},
         [] {
             // The defaults 7, 2, true and "d" are not zero or empty, so a load that ignored its
             // default would fail here.
             return !SaveHelper::HasKey("k") && SaveHelper::LoadInt("k", 7) == 7 &&
                    SaveHelper::LoadFloat("k", 2) == 2 && SaveHelper::LoadBool("k", true) &&
                    SaveHelper::LoadString("k", "d") == "d";
         }},
        {"text that is not a number gives the default", [] { SaveHelper::SaveString("k", "12x"); },
         [] {
             // The number 12 at the front is not enough: the whole text must parse, or the default
             // is returned.
             return SaveHelper::LoadInt("k", 3) == 3 && SaveHelper::LoadFloat("k", 4) == 4 &&
                    SaveHelper::LoadBool("k", true);
         }},
        {"overflowing int gives the default", [] { SaveHelper::SaveString("k", "2147483648"); },
         [] { return SaveHelper::LoadInt("k", 9) == 9; }},
        {"control copy deleted",
         [] {
             // The primary copy still holds a readable 5, but without its partner it does not
             // count.
             SaveHelper::SaveInt("k", 5);
             PreferenceStore::DeleteKey(ControlKey("k"));
         },
         [] { return !SaveHelper::HasKey("k") && SaveHelper::LoadInt("k", 0) == 0; }},
        {"primary copy replaced by another value",
         [] {
             // The 6 is scrambled correctly and decodes well; only the control copy, still 5,
             // gives the change away.
             SaveHelper::SaveInt("k", 5);
             PreferenceStore::SetString(PrimaryKey("k"), StringEncryptor::EncryptStr("6"));
         },
         [] { return !SaveHelper::HasKey("k") && SaveHelper::LoadInt("k", 0) == 0; }},
        {"next save rewrites both copies",
         [] {
             // With one copy lost, the next save has to write both again. Updating only the
             // surviving one would leave the value unreadable.
             SaveHelper::SaveInt("k", 5);
             PreferenceStore::DeleteKey(PrimaryKey("k"));
             SaveHelper::SaveInt("k", 8);
         },
         [] { return SaveHelper::LoadInt("k", 0) == 8; }},
    };
    for (const Case& c : cases) {
        // Otherwise the missing-value case would find what the case before it saved.
        PreferenceStore::DeleteAll();
        c.save();
        EXPECT_TRUE(c.check()) << c.what;
    }
}

TEST_F(SaveHelperTest, EachValueIsTwoScrambledEntriesAndNothingInTheClear) {
    SaveHelper::SaveString("totalCoins", "2500");
    const auto& entries = PreferenceStore::Entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& [key, value] : entries) {
        // Each byte becomes two characters: the ten letters of totalCoins give 20, the four digits
        // of 2500 give 8.
        EXPECT_EQ(key.size(), 20u);
        EXPECT_EQ(value.size(), 8u);
        EXPECT_EQ(key.find("total"), std::string::npos);
        EXPECT_EQ(value.find("2500"), std::string::npos);
    }
    // Fixes which scrambling belongs to which entry, for the name and the value alike.
    EXPECT_EQ(PreferenceStore::GetString(PrimaryKey("totalCoins")), StringEncryptor::EncryptStr("2500"));
    EXPECT_EQ(PreferenceStore::GetString(ControlKey("totalCoins")),
              StringEncryptor::EncryptStrControl("2500"));
}

// Each case saves 120, damages one or both copies, then expects State to tell the kind of damage
// while the loads treat the value as missing.
TEST_F(SaveHelperTest, TamperedCopiesReadAsDefaults) {
    struct Case {
        const char* what;
        std::function<void()> tamper;
        StoredValueState state;
    } cases[] = {
        {"primary changed by hand", [] { PreferenceStore::SetString(PrimaryKey("gems"), "hhhhhh"); },
         StoredValueState::Disagreeing},
        {"primary holds another value",
         [] { PreferenceStore::SetString(PrimaryKey("gems"), StringEncryptor::EncryptStr("999")); },
         StoredValueState::Disagreeing},
        {"control removed", [] { PreferenceStore::DeleteKey(ControlKey("gems")); },
         StoredValueState::PrimaryOnly},
        {"primary removed", [] { PreferenceStore::DeleteKey(PrimaryKey("gems")); },
         StoredValueState::ControlOnly},
        {"odd length",
         [] {
             // 120 is stored as six characters; five are left, which cannot decode to the three
             // digits in the other copy.
             std::string v = PreferenceStore::GetString(PrimaryKey("gems"));
             PreferenceStore::SetString(PrimaryKey("gems"), v.substr(0, v.size() - 1));
         },
         StoredValueState::Disagreeing},
        {"foreign characters",
         [] {
             // The length stays at six, so only the characters themselves make this copy bad.
             std::string v = PreferenceStore::GetString(ControlKey("gems"));
             v[0] = '!';
             v[3] = '\xc3';
             PreferenceStore::SetString(ControlKey("gems"), v);
         },
         StoredValueState::Disagreeing},
        {"both copies swapped to the same other value by hand, but only in clear text",
         [] {
             // Equal raw text is not agreement, because each copy is decoded under its own key
             // before the two are compared.
             PreferenceStore::SetString(PrimaryKey("gems"), "999");
             PreferenceStore::SetString(ControlKey("gems"), "999");
         },
         StoredValueState::Disagreeing},
    };
    for (const Case& c : cases) {
        PreferenceStore::DeleteAll();
        SaveHelper::SaveInt("gems", 120);
        // Shows that the value was whole before the damage; without it a failing save would
        // satisfy the checks for defaults.
        ASSERT_EQ(SaveHelper::LoadInt("gems", 0), 120);
        c.tamper();
        EXPECT_EQ(SaveHelper::State("gems"), c.state) << c.what;
        EXPECT_FALSE(SaveHelper::HasKey("gems")) << c.what;
        // -5 is neither the saved value nor zero, so it can only be the caller's default.
        EXPECT_EQ(SaveHelper::LoadInt("gems", -5), -5) << c.what;
        EXPECT_EQ(SaveHelper::LoadString("gems", "d"), "d") << c.what;
    }
}

} // namespace
