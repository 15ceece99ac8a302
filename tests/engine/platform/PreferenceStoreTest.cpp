/*
 * Exercises the static PreferenceStore against a temporary profile folder: round trips, damaged
 * and unreadable files, read-only use, failed writes and the write points on pause and quit. Most
 * tests save a known file, close the store, change something on disk and open again, because only
 * reopening shows what really reached the file. The rules checked throughout are that a failed
 * save leaves the earlier file whole and that a damaged file is set aside before a new one takes
 * its place.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "helpers/TempFolder.h"

using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Lists the files set aside by the store, known by a name that starts with the damaged prefix;
// searching from position 0 makes it a test of the start only.
std::vector<std::string> DamagedCopies(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(PreferenceStore::kDamagedPrefix, 0) == 0)
            found.push_back(e.path().string());
    return found;
}

// The store is static and outlives a test, so it is closed before and after each one. The folder
// is a member and still exists when TearDown closes the store.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PreferenceStore::Close();
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        // Lifted first, since closing writes pending entries and a test that stopped early may
        // have left the failure on.
        PreferenceStore::InjectWriteFailure(0);
        PreferenceStore::Close();
        engine::Application::Reset();
        engine::Log::SetQuiet(false);
    }
    // A profile file holding a, b and c, written by the store itself.
    std::string WriteThreeEntries() {
        EXPECT_TRUE(PreferenceStore::Open(folder.Path()));
        PreferenceStore::SetString("a", "1");
        // Tab and line end also separate keys, values and entries in the file, so these values
        // only survive if they are escaped.
        PreferenceStore::SetString("b", "two\twith tab\nand line");
        PreferenceStore::SetString("c", "back\\slash");
        EXPECT_TRUE(PreferenceStore::Save());
        PreferenceStore::Close();
        // Read after closing, so the text is the finished file, which other tests then cut up or
        // compare with.
        return ReadFile(folder.File(PreferenceStore::kFileName));
    }
    testsupport::TempFolder folder{"hedgehop-prefs"};
};

TEST_F(PreferenceStoreTest, EntriesSurviveReopeningWithAnyText) {
    WriteThreeEntries();
    ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
    EXPECT_FALSE(PreferenceStore::LoadedDamagedFile());
    EXPECT_EQ(PreferenceStore::GetString("a"), "1");
    EXPECT_EQ(PreferenceStore::GetString("b"), "two\twith tab\nand line");
    EXPECT_EQ(PreferenceStore::GetString("c"), "back\\slash");
    EXPECT_FALSE(PreferenceStore::HasPendingChanges());
    EXPECT_FALSE(
        fs::exists(folder.File(std::string(PreferenceStore::kFileName) + PreferenceStore::kTempSuffix)));
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty());
}

TEST_F(PreferenceStoreTest, DamagedFilesLoadWhatIsReadableAndAreKept) {
    const std::string good = WriteThreeEntries();
    // The match starts at the line end before b; adding one gives the start of b's own line.
    const size_t lineB = good.find("\nb\t") + 1;
    // The first cut keeps four characters of b's line, the key, the tab and \"tw\", so b is
    // incomplete and only a may load. In the edited case each line is still well formed and just
    // the checksum disagrees, so all three keys load though the file counts as damaged.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> readable;
    } cases[] = {
        {"truncated inside the second entry", good.substr(0, lineB + 4), {"a"}},
        {"truncated before the checksum", good.substr(0, good.find("#sum")), {"a", "b", "c"}},
        {"a value edited by hand",
         std::string(good).replace(good.find("\t1\n"), 3, "\t9\n"),
         {"a", "b", "c"}},
        {"a garbage line in the middle",
         std::string(good).insert(lineB, "\x01\x02garbage\n"),
         {"a", "b", "c"}},
        {"a broken escape", std::string(good).insert(lineB, "x\tbad\\q\n"), {"a", "b", "c"}},
        {"no header", good.substr(good.find('\n') + 1), {"a", "b", "c"}},
        {"binary noise", std::string("\xff\xfe\x00\x13 noise", 10), {}},
        {"only the header line, cut", good.substr(0, 7), {}},
    };
    for (const Case& c : cases) {
        // Copies from the case before would spoil the count of exactly one below.
        for (const std::string& old : DamagedCopies(folder.Path()))
            fs::remove(old);
        WriteFile(folder.File(PreferenceStore::kFileName), c.text);
        ASSERT_TRUE(PreferenceStore::Open(folder.Path())) << c.what;
        EXPECT_TRUE(PreferenceStore::LoadedDamagedFile()) << c.what;
        // The size is compared as well as the keys, so a garbage line must not turn into an extra
        // entry.
        EXPECT_EQ(PreferenceStore::Entries().size(), c.readable.size()) << c.what;
        for (const std::string& key : c.readable)
            EXPECT_TRUE(PreferenceStore::HasKey(key)) << c.what << " " << key;
        const auto copies = DamagedCopies(folder.Path());
        ASSERT_EQ(copies.size(), 1u) << c.what;
        // The copy must hold the damaged text byte for byte, including the parts the store could
        // not read.
        EXPECT_EQ(ReadFile(copies[0]), c.text) << c.what;
        // The next write point stores a clean file; the copy stays.
        EXPECT_TRUE(PreferenceStore::Save()) << c.what;
        PreferenceStore::Close();
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
        EXPECT_FALSE(PreferenceStore::LoadedDamagedFile()) << c.what;
        EXPECT_EQ(PreferenceStore::Entries().size(), c.readable.size()) << c.what;
        PreferenceStore::Close();
        EXPECT_EQ(DamagedCopies(folder.Path()).size(), 1u) << c.what;
    }
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideNotOverwritten) {
    // A folder under the file's name cannot be read as a file even by an administrator, whom file
    // permissions might not stop.
    fs::create_directory(folder.File(PreferenceStore::kFileName)); // reading it fails
    ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
    EXPECT_TRUE(PreferenceStore::LoadedDamagedFile());
    EXPECT_TRUE(PreferenceStore::Entries().empty());
    ASSERT_EQ(DamagedCopies(folder.Path()).size(), 1u);
    // The folder itself was moved, which frees the name for the save below.
    EXPECT_TRUE(fs::is_directory(DamagedCopies(folder.Path())[0]));
    PreferenceStore::SetString("k", "v");
    EXPECT_TRUE(PreferenceStore::Save());
}

TEST_F(PreferenceStoreTest, ReadOnlyOpeningNeverWrites) {
    const std::string good = WriteThreeEntries();
    // Cutting the last three bytes spoils the end of the file, so the read-only store has a reason
    // to set it aside and must still leave it alone.
    const std::string damaged = good.substr(0, good.size() - 3);
    WriteFile(folder.File(PreferenceStore::kFileName), damaged);
    ASSERT_TRUE(PreferenceStore::OpenReadOnly(folder.Path()));
    EXPECT_TRUE(PreferenceStore::LoadedDamagedFile());
    PreferenceStore::SetString("new", "x");
    EXPECT_FALSE(PreferenceStore::Save());
    PreferenceStore::Close();
    EXPECT_EQ(ReadFile(folder.File(PreferenceStore::kFileName)), damaged);
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty());
    // A missing folder is refused and not created, unlike with a normal Open.
    EXPECT_FALSE(PreferenceStore::OpenReadOnly(folder.File("missing")));
    EXPECT_FALSE(fs::exists(folder.File("missing")));
}

TEST_F(PreferenceStoreTest, FailedWritesKeepThePreviousFileAndRetry) {
    const std::string previous = WriteThreeEntries();
    const std::string temp =
        folder.File(std::string(PreferenceStore::kFileName) + PreferenceStore::kTempSuffix);
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
    } cases[] = {
        // (Whatever stands at the temporary name is cleared before a write: UntrustedFilesTest.)
        {"disk full half way", [] { PreferenceStore::InjectWriteFailure(ENOSPC, 40); },
         [] { PreferenceStore::InjectWriteFailure(0); }},
        {"disk full at once", [] { PreferenceStore::InjectWriteFailure(ENOSPC, 0); },
         [] { PreferenceStore::InjectWriteFailure(0); }},
        {"read-only medium", [] { PreferenceStore::InjectWriteFailure(EROFS, 0); },
         [] { PreferenceStore::InjectWriteFailure(0); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
        // The failure starts after Open, so it is the saves that meet it.
        c.breakIt();
        PreferenceStore::SetString("a", "changed");
        // Earlier cases have added warnings of their own, so only the difference counts: two
        // failed saves in a row, one warning.
        const int warningsBefore = engine::Log::WarningCount();
        EXPECT_FALSE(PreferenceStore::Save()) << c.what;
        PreferenceStore::SetString("d", "more");
        EXPECT_FALSE(PreferenceStore::Save()) << c.what;
        EXPECT_EQ(engine::Log::WarningCount() - warningsBefore, 1)
            << c.what << ": one line per run of failures";
        EXPECT_EQ(ReadFile(folder.File(PreferenceStore::kFileName)), previous) << c.what;
        EXPECT_TRUE(PreferenceStore::HasPendingChanges()) << c.what;
        c.mendIt();
        // Not even a half-written temporary file may stay behind after a failed save.
        EXPECT_FALSE(fs::exists(temp)) << c.what;
        EXPECT_TRUE(PreferenceStore::Save()) << c.what;
        PreferenceStore::Close();
        // Reopening shows that both changes, made before and between the failed saves, were kept
        // and reached the disk.
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
        EXPECT_EQ(PreferenceStore::GetString("a"), "changed") << c.what;
        EXPECT_EQ(PreferenceStore::GetString("d"), "more") << c.what;
        // Back to the three entries for the next case.
        PreferenceStore::SetString("a", "1");
        PreferenceStore::DeleteKey("d");
        // There is no Save here: Close writes the pending entries itself. The comparison below
        // also needs equal entries to give equal bytes.
        PreferenceStore::Close();
        ASSERT_EQ(ReadFile(folder.File(PreferenceStore::kFileName)), previous);
    }
}

TEST_F(PreferenceStoreTest, AFolderThatCannotExistLeavesTheStoreInMemory) {
    WriteFile(folder.File("plain-file"), "x");
    // A plain file stands where a parent folder would have to be, so the profile folder cannot be
    // created.
    EXPECT_FALSE(PreferenceStore::Open(folder.File("plain-file") + "/profile"));
    PreferenceStore::SetString("k", "v");
    EXPECT_EQ(PreferenceStore::GetString("k"), "v");
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_FALSE(PreferenceStore::Open(""));
}

TEST_F(PreferenceStoreTest, PendingEntriesAreWrittenOnBackgroundAndQuitOnly) {
    ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
    PreferenceStore::Close();
    ASSERT_TRUE(PreferenceStore::Open(folder.Path())); // hooks are installed once
    // Opening twice must not add the listeners twice, or each pause would call the store twice.
    EXPECT_EQ(engine::Application::pauseListeners.size(), 1u);
    EXPECT_EQ(engine::Application::quitListeners.size(), 1u);
    const std::string file = folder.File(PreferenceStore::kFileName);

    PreferenceStore::SetString("k", "1");
    engine::Application::NotifyPause(false); // coming back to the foreground writes nothing
    EXPECT_FALSE(fs::exists(file));
    engine::Application::NotifyPause(true);
    EXPECT_FALSE(PreferenceStore::HasPendingChanges());
    EXPECT_NE(ReadFile(file).find("k\t1"), std::string::npos);

    // A new value, so that the text found below can only come from the write on quitting.
    PreferenceStore::SetString("k", "2");
    engine::Application::NotifyQuit();
    EXPECT_NE(ReadFile(file).find("k\t2"), std::string::npos);
}

} // namespace
