/*
 * Feeds random and damaged profiles through the parser, the descrambler and the group loads, and
 * checks that the results stay within bounds. A real profile is saved and serialized first; each
 * round then parses either noise or a mutated copy of it and descrambles a separate text. At fixed
 * intervals the parsed entries also go into the store and are loaded as game records, or the text
 * goes to disk and is opened as a file. The store and Globals are shared by the whole process, so
 * the test puts them back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "game/core/Globals.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"
#include "game/save/SaveManager.h"
#include "game/save/StringEncryptor.h"
#include "game/save/ValueText.h"
#include "game/save/XOREncryptionDecryption.h"
#include "helpers/TempFolder.h"
#include "helpers/TestRandom.h"

using engine::PreferenceStore;
using game::XOREncryptionDecryption;

namespace {

// With the two intervals below this makes 1000 group loads and 400 trips through a file.
constexpr int kRounds = 100000;
// Constant, so that a failing round can be met again with the same input.
constexpr uint64_t kSeed = 0xf022ed;
constexpr int kLoadEvery = 100; // full group loads over the parsed entries
constexpr int kFileEvery = 250; // through a real file and the loader's keeping of damage

// The length is drawn first, from 0 to maxLength, so empty text is a possible result. With
// alphabetMostly about seven characters in eight come from the scrambling alphabet, and the rest
// can be any byte.
std::string RandomBytes(testsupport::TestRandom& r, size_t maxLength, bool alphabetMostly) {
    const std::string_view alphabet = XOREncryptionDecryption::Alphabet();
    std::string s(r.Below(maxLength + 1), '\0');
    for (char& c : s)
        c = alphabetMostly && r.Below(8) != 0 ? alphabet[r.Below(alphabet.size())]
                                              : static_cast<char>(r.Below(256));
    return s;
}

// Makes one to four edits on its own copy. A truncation at position 0 empties the text, and the
// loop then stops, since there is no position left to pick.
std::string Mutate(testsupport::TestRandom& r, std::string text) {
    const int edits = 1 + static_cast<int>(r.Below(4));
    for (int e = 0; e < edits && !text.empty(); ++e) {
        // Always a valid index, so insert, erase and substr cannot throw for their position;
        // counts that run past the end are clipped by the string itself.
        const size_t at = r.Below(text.size());
        switch (r.Below(6)) {
        case 0:
            text[at] = static_cast<char>(r.Below(256));
            break; // flip a byte
        case 1:
            text.resize(at);
            break; // truncate
        case 2:
            text.insert(at, RandomBytes(r, 40, false));
            break; // noise
        case 3:
            text.erase(at, r.Below(60));
            break; // lose a piece
        case 4:
            // substr makes a separate copy before insert moves the text, so the two do not
            // interfere.
            text.insert(at, text.substr(r.Below(text.size()), r.Below(80)));
            break; // duplicate
        default:
            // The literal holds four characters: tab, newline, backslash and #. Below(4) stays off
            // its closing zero.
            text[at] = "\t\n\\#"[r.Below(4)];
            break; // structure chars
        }
    }
    return text;
}

// Missions, slots and the daily mission come back through the arguments, the other groups through
// process-wide records. Plane stats are left out, as this test builds no planes.
void LoadAllGroups(std::vector<game::Mission>& missions, std::vector<int>& active,
                   game::DailyMission& daily) {
    game::SaveManager::LoadSettings();
    game::SaveManager::LoadPlayerStats();
    game::SaveManager::LoadPlayerActions();
    game::SaveManager::LoadSelectedPlaneIndex();
    game::SaveManager::LoadTutorialManager();
    game::SaveManager::LoadLastHintIndex();
    game::SaveManager::LoadPlayerTerms();
    game::SaveManager::LoadActiveMissions(missions, active, daily);
}

// Random and mutated files, and scrambled texts, never crash the loader, the descrambler or the
// group loads, and every loaded index stays within its table.
TEST(ProfileFuzzTest, RandomAndMutatedProfilesAreSurvived) {
    engine::Log::SetQuiet(true);
    // Loading settings also applies the graphics level to the engine, so the level is kept for the
    // end.
    const int qualityLevel = engine::QualitySettings::GetQualityLevel();
    testsupport::TestRandom r(kSeed);
    testsupport::TempFolder folder("hedgehop-fuzz");
    PreferenceStore::Close();
    // A real profile to mutate: the settings, stats and mission groups.
    std::vector<game::Mission> missions(216);
    // Differs from the 1, 2, 3 of a fresh profile.
    std::vector<int> active{4, 5, 6};
    game::DailyMission daily;
    game::SaveManager::SaveSettings();
    game::SaveManager::SavePlayerStats();
    game::SaveManager::SaveActiveMissions(missions, active, daily);
    // Taken once, before the loop replaces the store's contents, so each mutation starts from the
    // undamaged profile.
    const std::string base = PreferenceStore::Serialize(PreferenceStore::Entries());

    for (int round = 0; round < kRounds; ++round) {
        // Three rounds in four mutate the real profile, which leaves enough structure to get past
        // the first parsing steps.
        const uint64_t kind = r.Below(4);
        std::string text = kind == 0 ? RandomBytes(r, 400, r.Below(2) == 0) : Mutate(r, base);
        std::map<std::string, std::string> entries;
        PreferenceStore::Parse(text, entries);

        // Descramble stored values and random texts with the game's keys and with random keys.
        const std::string scrambled =
            r.Below(2) ? RandomBytes(r, 64, true)
                       : Mutate(r, game::StringEncryptor::EncryptStr(RandomBytes(r, 20, false)));
        const std::string a = game::StringEncryptor::DecryptStr(scrambled);
        // The added letter keeps the random key from being empty.
        const std::string b = XOREncryptionDecryption::Decode(scrambled, RandomBytes(r, 12, false) + "k");
        // Two scrambled characters make one byte and a lone last one is dropped, so 41 characters
        // give 20 bytes, whatever characters they are.
        ASSERT_EQ(a.size(), scrambled.size() / 2);
        ASSERT_EQ(b.size(), scrambled.size() / 2);
        game::ValueText::ParseInt(a);
        game::ValueText::ParseFloat(a);
        game::ValueText::ParseBool(a);

        if (round % kLoadEvery == 0) {
            // Keeps values of an earlier round from filling gaps in this one.
            PreferenceStore::DeleteAll();
            for (const auto& [k, v] : entries)
                PreferenceStore::SetString(k, v);
            // Also values that decode but hold nonsense, under the real key names.
            for (int i = 0; i < 8; ++i) {
                // These are scrambled properly in both copies, so they pass the agreement check
                // and reach the number parsing and range limits behind it.
                const auto& row = game::SaveConstants::Table()[r.Below(game::SaveConstants::kKeyCount)];
                game::SaveHelper::SaveString(row.keyName, RandomBytes(r, 24, false));
            }
            LoadAllGroups(missions, active, daily);
            for (int index : active)
                ASSERT_TRUE(index >= 0 && index < 216) << index;
            ASSERT_GE(game::Globals::selectedPlane.index, 0);
            ASSERT_LT(game::Globals::selectedPlane.index, 15);
            // Compared as a number, because a cast from a stored int could leave the enum with a
            // value outside its names.
            ASSERT_GE(static_cast<int>(game::Globals::graphicsQuality), 0);
            ASSERT_LE(static_cast<int>(game::Globals::graphicsQuality), 2);
            ASSERT_GE(daily.currentDay, 1);
            ASSERT_LE(daily.currentDay, 5);
        }
        if (round % kFileEvery == 0) {
            // The temporary stream closes at the end of the statement, so the whole text is on
            // disk before Open reads it. Binary mode keeps the bytes unchanged.
            std::ofstream(folder.File(PreferenceStore::kFileName), std::ios::binary | std::ios::trunc)
                << text;
            ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
            PreferenceStore::Close();
            // Clears whatever the loader has put beside the profile, so that the folder does not
            // grow over 400 file rounds.
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
                if (entry.path().filename() != PreferenceStore::kFileName)
                    std::filesystem::remove_all(entry.path());
        }
    }
    // From here on the process-wide records are put back, or later tests would start from the last
    // round's noise.
    PreferenceStore::Close();
    game::Globals::graphicsQuality = game::GraphicsQuality::Medium;
    game::Globals::controlSettings = game::ControlSettings{};
    game::Globals::playerStats = game::PlayerStats{};
    game::Globals::playerActions = game::PlayerActions{};
    game::Globals::tutorialManager = game::TutorialManager{};
    game::Globals::selectedPlane.index = 0;
    game::Globals::hintManager.currentHintIndex = game::HintManager::kNoHint;
    engine::Application::Reset();
    engine::QualitySettings::SetQualityLevel(qualityLevel);
    engine::Log::SetQuiet(false);
}

} // namespace
