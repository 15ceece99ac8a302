/*
 * Runs the preferences tool as a separate process and compares its exit status and standard output
 * with what the game's own save code stored. The fixture fills a store in a temporary folder and
 * closes it, the tool then works on that folder, and a test may open the store again to read what
 * the tool wrote. This process never has the store open while the tool runs, so the two share data
 * through the disk alone.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"
#include "game/save/SaveManager.h"
#include "game/save/StringEncryptor.h"
#include "helpers/TempFolder.h"

using engine::PreferenceStore;
using game::SaveConstants;
using game::SaveHelper;

namespace {

// The status stays -1 when the pipe cannot be made or a signal ended the tool.
struct Result {
    int status = -1;
    std::string out;
};

// Runs the tool with these arguments, no shell in between; stdout is captured.
Result RunTool(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t child = ::fork();
    // The child leaves through execv or, if that fails, _exit, which skips exit handlers and does
    // not flush the stdio buffers copied from the test process.
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDERR_FILENO);
        ::close(fds[0]);
        // The first entry is the program's own path, as argv[0]. execv takes pointers to non-const
        // char but does not change the strings, hence the casts.
        std::vector<char*> argv{const_cast<char*>(HEDGEHOP_PREFS_EXE)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        ::execv(HEDGEHOP_PREFS_EXE, argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    Result r;
    char buffer[4096];
    // Reads to the end before waiting: a child with more output than the pipe holds would block,
    // and waiting first would then never finish. The end is seen only because the parent has
    // closed its own copy of the write end.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        r.out.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A status of 127 means that the tool could not be executed; no test here expects it.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class HedgehopPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        ASSERT_TRUE(PreferenceStore::Open(dir.Path()));
        SaveHelper::SaveInt(SaveConstants::totalCoins, 2500);
        // The 40 remains only in the control copy, because the primary copy is overwritten below.
        // That makes the gems the disagreeing value the tests look for.
        SaveHelper::SaveInt(SaveConstants::totalGems, 40);
        SaveHelper::SaveString(SaveConstants::language, "Turkish");
        // Tampered: the primary copy of the gems holds another value.
        PreferenceStore::SetString(game::StringEncryptor::EncryptStr(SaveConstants::totalGems),
                                   game::StringEncryptor::EncryptStr("999"));
        // The tool is another process, so the values must be out of this one before it starts.
        PreferenceStore::Close();
    }
    void TearDown() override {
        // A test may have opened the store again. It is closed here, before the dir member is
        // destroyed and removes the folder.
        PreferenceStore::Close();
        engine::Log::SetQuiet(false);
    }
    testsupport::TempFolder dir{"hedgehop-tool"};
};

TEST_F(HedgehopPrefsTest, DumpShowsEveryValueWithItsState) {
    Result r = RunTool({"dump", dir.Path()});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("totalCoins\tpresent\t2500\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("language\tpresent\t\"Turkish\"\n"), std::string::npos);
    EXPECT_NE(r.out.find("totalGems\tdisagreeing\tprimary \"999\", control \"40\"\n"), std::string::npos);
    EXPECT_NE(r.out.find("sfxMute\tabsent\n"), std::string::npos);
    EXPECT_NE(r.out.find("planeStartFuel14\tabsent\n"), std::string::npos);
    EXPECT_NE(r.out.find("hasAgreedTerms\tabsent\n"), std::string::npos);
    // Catches a missing or an extra line, which the searches above would not notice: 84 + 105 + 1
    // = 190.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 84 + 7 * 15 + 1);
}

TEST_F(HedgehopPrefsTest, GetAndSetGoThroughTheGamesStore) {
    // The cases run in order on one store, so a get depends on the sets before it: totalGems gives
    // status 1 while its copies disagree, and 41 once a set has rewritten it. Status 1 goes with a
    // value that is absent or disagreeing, 2 with arguments or a folder the tool refuses. Plane
    // numbers run from 0 to 14, so planeStartFuel15 is refused.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    } cases[] = {
        {{"get", dir.Path(), "totalCoins"}, 0, "2500\n"},
        {{"get", dir.Path(), "totalGems"}, 1, ""},
        {{"get", dir.Path(), "sfxMute"}, 1, ""},
        {{"set", dir.Path(), "totalCoins", " 3000 "}, 0, ""},
        {{"get", dir.Path(), "totalCoins"}, 0, "3000\n"},
        {{"set", dir.Path(), "planeStartFuel3", "140"}, 0, ""},
        {{"get", dir.Path(), "planeStartFuel3"}, 0, "140\n"},
        {{"set", dir.Path(), "sfxMute", "true"}, 0, ""},
        {{"get", dir.Path(), "sfxMute"}, 0, "True\n"},
        {{"set", dir.Path(), "sensitivity", "0.25"}, 0, ""},
        {{"get", dir.Path(), "sensitivity"}, 0, "0.25\n"},
        {{"set", dir.Path(), "daily_timeForNextMission", "2024-05-01 03:00:00"}, 0, ""},
        {{"get", dir.Path(), "daily_timeForNextMission"}, 0, "2024-05-01 03:00:00\n"},
        {{"set", dir.Path(), "totalGems", "41"}, 0, ""},
        {{"get", dir.Path(), "totalGems"}, 0, "41\n"},
        // Bad arguments
        {{}, 2, ""},
        {{"dump"}, 2, ""},
        {{"list", dir.Path()}, 2, ""},
        {{"get", dir.Path(), "noSuchValue"}, 2, ""},
        {{"get", dir.Path(), "planeStartFuel15"}, 2, ""},
        {{"get", dir.Path(), "planeStartFuel"}, 2, ""},
        {{"get", dir.Path() + "/missing", "totalCoins"}, 2, ""},
        {{"set", dir.Path(), "totalCoins", "12x"}, 2, ""},
        {{"set", dir.Path(), "totalCoins", "99999999999"}, 2, ""},
        {{"set", dir.Path(), "sensitivity", "0,5"}, 2, ""},
        {{"set", dir.Path(), "sfxMute", "yes"}, 2, ""},
        {{"set", dir.Path(), "daily_timeForNextMission", "2024-02-30 03:00:00"}, 2, ""},
        {{"set", dir.Path(), "totalCoins"}, 2, ""},
        {{"--help"}, 0, "usage"},
    };
    for (const Case& c : cases) {
        Result r = RunTool(c.args);
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        EXPECT_EQ(r.status, c.status) << joined;
        // Here "usage" is a marker, not the expected text: the output only has to begin with
        // "usage:", which rfind from position 0 tests.
        if (c.out == "usage") {
            EXPECT_EQ(r.out.rfind("usage:", 0), 0u) << joined;
        } else {
            EXPECT_EQ(r.out, c.out) << joined;
        }
    }
    // What the tool wrote, the game reads.
    ASSERT_TRUE(PreferenceStore::Open(dir.Path()));
    // Still 3000, so the refused sets of "12x" and 99999999999 changed nothing.
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::totalCoins, 0), 3000);
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::PlaneKey(SaveConstants::planeStartFuel, 3), 0), 140);
    // Never set through the tool, so this shows that its writes keep the other values.
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "Turkish");
}

} // namespace

namespace {

// A file that cannot be opened gives empty text, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

} // namespace

TEST_F(HedgehopPrefsTest, CatalogueAndMissionsShowWhatTheGameLoads) {
    Result catalogue = RunTool({"catalogue"});
    EXPECT_EQ(catalogue.status, 0);
    EXPECT_EQ(catalogue.out, ReadFile(std::string(HEDGEHOP_TEST_DATA_DIR) + "/mission_catalogue.txt"));

    ASSERT_TRUE(PreferenceStore::Open(dir.Path()));
    // Only some fields are stored, so the expected text below also covers defaults: slot 3 has no
    // saved index and shows 3, yet is done through its flag alone.
    SaveHelper::SaveInt(SaveConstants::activeMission1Index, 8);
    SaveHelper::SaveInt(SaveConstants::activeMission1CurrentCount, 7000);
    SaveHelper::SaveInt(SaveConstants::activeMission2Index, 500); // out of the catalogue: its default
    SaveHelper::SaveBool(SaveConstants::activeMission3IsCompleted, true);
    SaveHelper::SaveInt(SaveConstants::daily_currentDay, 4);
    SaveHelper::SaveBool(SaveConstants::daily_isActive, false);
    game::SaveManager::SaveDateTime(SaveConstants::daily_timeForNextMission,
                                    engine::Clock::ToSeconds({2027, 1, 2, 3, 0, 0}));
    // Checked on its own, so that a failed write stops the test here and does not show up later as
    // wrong tool output.
    ASSERT_TRUE(SaveHelper::WriteToDisc());
    PreferenceStore::Close();
    Result missions = RunTool({"missions", dir.Path()});
    EXPECT_EQ(missions.status, 0);
    EXPECT_EQ(missions.out, "slot 1\tindex 8\tScoreXPoints\ttarget 8000\tprogress 7000\topen\n"
                            "slot 2\tindex 2\tScoreXPointsInARun\ttarget 1500\tprogress 0\topen\n"
                            "slot 3\tindex 3\tDontCollectCoinInXMiles\ttarget 4\tprogress 0\tdone\n"
                            "daily\tday 4\thunt done\tnext day 2027-01-02 03:00:00\n");
    // The two commands take opposite arguments: missions needs a folder, catalogue accepts none.
    EXPECT_EQ(RunTool({"missions"}).status, 2);
    EXPECT_EQ(RunTool({"catalogue", dir.Path()}).status, 2);
}
