#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/PlaneCatalogue.h"
#include "game/localization/LanguageHelper.h"

namespace fs = std::filesystem;

namespace {

// The repository root as the build knows it (a compiler cache may hand the compiler a relative
// file name, so this file's own name does not say where the sources are).
fs::path RepoRoot() { return fs::path(HEDGEHOP_SOURCE_DIR); }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, std::string> LoadTable(const std::string& language) {
    auto doc = nlohmann::json::parse(ReadFile(RepoRoot() / "assets/lang" / (language + ".json")), nullptr, false);
    std::map<std::string, std::string> table;
    if (doc.is_discarded() || !doc.is_object()) return table;
    for (auto it = doc.begin(); it != doc.end(); ++it) table[it.key()] = it.value().is_string() ? it.value().get<std::string>() : "";
    return table;
}

// Every "%<digits>" token of a text, e.g. {"%1", "%2"} or {"%25"}.
std::multiset<std::string> PercentTokens(const std::string& text) {
    std::multiset<std::string> tokens;
    static const std::regex token("%[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        tokens.insert(it->str());
    }
    return tokens;
}

std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    for (const auto& t : PercentTokens(text)) {
        if (t == "%1" || t == "%2" || t == "%3") out.insert(t);
    }
    return out;
}

struct Tables : ::testing::Test {
    std::map<std::string, std::string> english = LoadTable("English");
    std::map<std::string, std::string> turkish = LoadTable("Turkish");
};

} // namespace

TEST_F(Tables, BothLanguagesHoldTheSameKeysAndNoEmptyText) {
    ASSERT_GT(english.size(), 300u);
    for (const auto& [key, text] : english) {
        EXPECT_TRUE(turkish.count(key)) << "Turkish lacks " << key;
        EXPECT_FALSE(text.empty()) << "English text of " << key << " is empty";
    }
    for (const auto& [key, text] : turkish) {
        EXPECT_TRUE(english.count(key)) << "English lacks " << key;
        EXPECT_FALSE(text.empty()) << "Turkish text of " << key << " is empty";
    }
}

TEST_F(Tables, PlaceholdersMatchAndFilledTextsHoldNoStrayPercentNumbers) {
    for (const auto& [key, text] : english) {
        if (!turkish.count(key)) continue;
        EXPECT_EQ(Placeholders(text), Placeholders(turkish[key])) << key;
    }
    // Texts that get values filled in must not hold a percentage like "%20": it would read as a
    // placeholder to anyone editing the tables.
    for (const auto* table : {&english, &turkish}) {
        for (const auto& [key, text] : *table) {
            if (Placeholders(text).empty()) continue;
            for (const auto& token : PercentTokens(text)) {
                EXPECT_TRUE(token == "%1" || token == "%2" || token == "%3") << key << ": " << token;
            }
        }
    }
}

TEST_F(Tables, GeneratedKeysExist) {
    std::vector<std::string> keys = {"mile", "miles", "GoBig"};
    for (int i = 0; i <= game::LanguageHelper::kMaxRank; ++i) keys.push_back("Rank" + std::to_string(i));
    for (int i = 0; i < game::LanguageHelper::kHintCount; ++i) keys.push_back("Hint" + std::to_string(i));
    for (int i = 0; i < game::kMissionTypeCount; ++i) {
        keys.push_back(game::LanguageHelper::MissionTypeKey(static_cast<game::MissionType>(i)));
    }
    for (const auto& key : keys) {
        EXPECT_TRUE(english.count(key)) << "English lacks " << key;
        EXPECT_TRUE(turkish.count(key)) << "Turkish lacks " << key;
    }
}

// Every key literal the code hands to a lookup must exist in both tables.
TEST_F(Tables, EveryKeyTheCodeLooksUpExists) {
    static const std::regex call(
        R"re((?:\bText|\bFilled|\bFilledPlain|\bGetText|Localization::Get|HEDGEHOP_PLAIN_TEXT\(\s*\w+\s*,)\s*\(?\s*"([A-Za-z0-9_]+)")re");
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(RepoRoot() / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string code = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
            const std::string key = (*it)[1];
            ++found;
            EXPECT_TRUE(english.count(key)) << entry.path() << " looks up \"" << key << "\", missing in English";
            EXPECT_TRUE(turkish.count(key)) << entry.path() << " looks up \"" << key << "\", missing in Turkish";
        }
    }
    EXPECT_GT(found, 66); // the scan really sees the accessors
}

TEST_F(Tables, TurkishIsWrittenWithItsOwnLetters) {
    // A transliterated table would lose these; a handful of known texts pin them down.
    EXPECT_EQ(turkish["PleaseWait"], "Lütfen bekle...");
    EXPECT_EQ(turkish["Quit"], "Çık");
    EXPECT_EQ(turkish["NewHighScore"], "YENİ REKOR!");
    std::string all;
    for (const auto& [key, text] : turkish) all += text;
    for (const char* letter : {"ı", "İ", "ş", "Ş", "ğ", "ç", "Ç", "ö", "ü", "Ü"}) {
        EXPECT_NE(all.find(letter), std::string::npos) << letter;
    }
}

TEST_F(Tables, PlaneNamesMatchTheCatalogue) {
    ASSERT_EQ(content::kPlaneCatalogueSize, game::LanguageHelper::kPlaneCount);
    for (int i = 0; i < content::kPlaneCatalogueSize; ++i) {
        const std::string key = "PlaneName" + std::to_string(i);
        EXPECT_EQ(english[key], content::PlaneCatalogue()[static_cast<size_t>(i)].name) << key;
        EXPECT_EQ(turkish[key], content::PlaneCatalogue()[static_cast<size_t>(i)].nameTr) << key;
    }
}

// The power-up and power-down tutorials open once the item has been picked up: they speak of
// what was just taken, not of an item still ahead to grab or dodge.
TEST_F(Tables, PickUpTutorialsSpeakOfWhatWasTaken) {
    struct Case {
        const std::map<std::string, std::string>* table;
        const char* key;
        const char* taken;   // a word of the moment after the pick-up
        const char* ahead;   // a word of an item still ahead
    };
    const Case cases[] = {
        {&english, "PowerUpTutorial", "picked up", "ahead"},
        {&english, "PowerDownTutorial", "picked up", "ahead"},
        {&turkish, "PowerUpTutorial", "aldın", "İleride"},
        {&turkish, "PowerDownTutorial", "aldın", "İleride"},
    };
    for (const Case& c : cases) {
        const std::string& text = c.table->at(c.key);
        EXPECT_NE(text.find(c.taken), std::string::npos) << c.key << ": " << text;
        EXPECT_EQ(text.find(c.ahead), std::string::npos) << c.key << ": " << text;
        EXPECT_EQ(text.find("Dodge it"), std::string::npos) << c.key << ": " << text;
    }
}
