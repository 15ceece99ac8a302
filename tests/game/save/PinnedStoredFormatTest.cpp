// The stored profile's format, held to answers worked out apart from the game's code
// (tests/data/scramble_vectors.py wrote both data files): if any of these fail, profiles that
// players already have would read as missing or wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/World.h"
#include "game/audio/AudioSettings.h"
#include "game/core/AirplaneManager.h"
#include "game/core/AirplanePrefs.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/save/SaveDateTime.h"
#include "game/save/SaveManager.h"
#include "game/save/StringEncryptor.h"
#include "game/save/XOREncryptionDecryption.h"
#include "helpers/TempFolder.h"

using game::Globals;
using game::StringEncryptor;

namespace {

// A path rather than a string, so the tests can append file names with the / operator.
const std::filesystem::path kData = HEDGEHOP_TEST_DATA_DIR;

// Turns each pair of hex digits into one byte, so "4a6f" becomes "Jo". The bound i + 1 < size
// drops a lone last digit, and empty text gives an empty result. std::stoi throws on a pair that
// does not start with a hex digit.
std::string Unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// One row of the data file. A key of "-" marks the row that carries the alphabet; for the other
// rows input is held already decoded from hex.
struct Vector {
    std::string name, key, input, expected;
};

// Fields are split on white space, so an empty one has to be written as "-" in the file. A file
// that cannot be opened gives an empty list, which the caller's size check turns into a failure.
std::vector<Vector> ReadVectors() {
    std::ifstream in(kData / "scramble_vectors.txt");
    std::vector<Vector> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Vector v;
        fields >> v.name >> v.key >> v.input >> v.expected;
        // Only input and expected lose their dash. The one in key stays, because it is what tells
        // the alphabet row from the others.
        if (v.input == "-") v.input.clear();
        if (v.expected == "-") v.expected.clear();
        // Hex lets inputs hold bytes that the split above would break on, such as spaces.
        if (v.key != "-") v.input = Unhex(v.input);
        cases.push_back(v);
    }
    return cases;
}

TEST(PinnedScrambling, BothKeysAndTheAlphabetGiveTheKnownAnswers) {
    const std::vector<Vector> cases = ReadVectors();
    // Without this check an empty list would skip the loop below and the test would pass.
    ASSERT_GE(cases.size(), 20u) << "tests/data/scramble_vectors.txt is missing or cut short";
    for (const Vector& v : cases) {
        if (v.key == "-") {
            EXPECT_EQ(game::XOREncryptionDecryption::Alphabet(), v.expected) << "the alphabet changed";
            continue;
        }
        // Any key name but "primary" is taken as the control key.
        const bool primary = v.key == "primary";
        const std::string got = primary ? StringEncryptor::EncryptStr(v.input) : StringEncryptor::EncryptStrControl(v.input);
        EXPECT_EQ(got, v.expected) << v.name << " under the " << v.key << " key";
        // Decrypts the text from the file, not the one just produced, so a fault in encrypting
        // cannot hide one in decrypting.
        const std::string back =
            primary ? StringEncryptor::DecryptStr(v.expected) : StringEncryptor::DecryptStrControl(v.expected);
        EXPECT_EQ(back, v.input) << v.name << " under the " << v.key << " key reads back";
    }
}

// Dates are stored as instants; the profile's was written for 03:00 UTC.
class UtcZone {
  public:
    // The old value is copied first, since setenv may invalidate the pointer that getenv returned.
    // tzset then makes the C library take up the new zone.
    UtcZone() {
        if (const char* old = std::getenv("TZ")) previous = old;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // Runs even when an ASSERT ends the test early, so later tests in the process do not inherit
    // UTC.
    ~UtcZone() {
        if (previous.empty()) ::unsetenv("TZ");
        else ::setenv("TZ", previous.c_str(), 1);
        ::tzset();
    }

  private:
    std::string previous;
};

TEST(PinnedProfile, AProfileWrittenApartLoadsToExactValues) {
    // Must come before the load, which turns the stored date into a number by way of the local
    // zone.
    UtcZone utc;
    testsupport::TempFolder folder("hedgehop-pinned");
    // The store works on a copy under its own file name, so the pinned file stays as it is.
    std::filesystem::copy_file(kData / "pinned_profile.txt", folder.File(engine::PreferenceStore::kFileName));
    ASSERT_TRUE(engine::PreferenceStore::Open(folder.Path()));
    // Open can succeed on a file that turned out to be damaged, so success alone does not show
    // that the profile was read.
    ASSERT_FALSE(engine::PreferenceStore::LoadedDamagedFile());

    engine::World world;
    auto* planes = world.CreateObject("Main Manager")->AddComponent<game::AirplaneManager>();
    // Five planes are enough: the profile selects index 4, and only planes 3 and 4 are checked.
    // They start locked at 100, so the 250 and 80 expected below can only come from the file.
    for (int i = 0; i < 5; ++i) {
        auto* p = world.CreateObject("Airplane" + std::to_string(i))->AddComponent<game::AirplanePrefs>();
        p->isLocked = true;
        p->maxHitPoint = p->maxArmor = p->maxFuel = p->maxManeuver = p->maxDamage = 300;
        p->startHitPoint = p->startArmor = p->currentArmor = p->startFuel = p->startManeuver = p->startDamage = 100;
        planes->airplanePrefs.push_back(p);
    }

    game::SaveManager::LoadLaunchGroups(*planes);

    const game::PlayerStats& s = Globals::playerStats;
    EXPECT_EQ(s.totalCoins, 123456);
    EXPECT_EQ(s.totalGems, 789);
    EXPECT_EQ(s.experience, 4321);
    EXPECT_EQ(s.level, 7);
    EXPECT_EQ(s.rank, 3);
    // 13 is 10 plus the rank of 3.
    EXPECT_EQ(s.scoreMultiplier, 13);
    EXPECT_EQ(s.localMaxScore, 98765);
    EXPECT_EQ(s.lifetimeCoins, 2000000);
    EXPECT_EQ(s.lifetimePlayCount, 42);
    EXPECT_TRUE(s.hasPermanentDoubleCoin);
    EXPECT_FALSE(s.hasPermanentRemoveAds);
    EXPECT_TRUE(s.hasAgreedTerms);
    EXPECT_FALSE(s.isDailyVideoAwardActive);
    EXPECT_EQ(s.timeForNextDailyVideoAward, 1767322800) << "2026-01-02 03:00";
    EXPECT_EQ(s.saveMeUpgradeCount, 4);
    EXPECT_EQ(s.gemFinderUpgradeCount, 2);
    EXPECT_EQ(s.fuelUpgradeCount, 0);

    const game::AudioSettings& a = game::AudioSettings::live;
    EXPECT_TRUE(a.musicMute);
    EXPECT_FALSE(a.sfxMute);
    // The fractions used here, such as 0.25 and 0.875, are exact in binary, so plain equality
    // needs no tolerance.
    EXPECT_EQ(a.musicVolume, 0.25f);
    EXPECT_EQ(a.sfxVolume, 0.75f);
    EXPECT_EQ(Globals::graphicsQuality, game::GraphicsQuality::Low);
    EXPECT_EQ(game::LanguageHelper::GetLanguage(), game::LanguageHelper::kTurkish);
    const game::ControlSettings& c = Globals::controlSettings;
    EXPECT_TRUE(c.verticalInvert);
    EXPECT_EQ(c.calibrationOffsetX, 0.125f);
    EXPECT_EQ(c.calibrationOffsetY, -0.375f);
    EXPECT_EQ(c.sensitivity, 0.875f);

    EXPECT_EQ(Globals::selectedPlane.index, 4);
    EXPECT_EQ(Globals::playerActions.lastPlayCountWhenFacebookPopup, 31);
    EXPECT_TRUE(Globals::tutorialManager.shownPutFingerTutorial);
    EXPECT_TRUE(Globals::tutorialManager.shownBossTutorial);
    EXPECT_FALSE(Globals::tutorialManager.shownLowFuelTutorial);
    const game::AirplanePrefs& plane = *planes->airplanePrefs[4];
    EXPECT_FALSE(plane.isLocked);
    EXPECT_EQ(plane.startHitPoint, 250);
    EXPECT_EQ(plane.currentArmor, 80);
    // The neighbour stays locked, so unlocking plane 4 did not spill over.
    EXPECT_TRUE(planes->airplanePrefs[3]->isLocked);
}

} // namespace
