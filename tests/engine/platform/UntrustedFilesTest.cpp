// Files the game is handed (its profile, an input recording) may be anything: a FIFO, a device,
// a folder, a huge file, a link planted where the profile writes. None of them may hang the
// start-up, eat the memory or stop later saves; each reads as damaged or is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplaySource.h"
#include "engine/platform/PreferenceStore.h"
#include "helpers/TempFolder.h"

using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

// Each case plants its object where the profile belongs, then goes through a full cycle: open,
// save over it, close, reopen and read back.
TEST(UntrustedFiles, AProfileThatIsNoRegularFileReadsAsDamagedAndIsSetAside) {
    engine::Log::SetQuiet(true);
    struct Case {
        const char* what;
        void (*plant)(const std::string& path);
    } cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"far too large", [](const std::string& p) {
             // resize_file lengthens the file with zero bytes to one byte past the limit, so the
             // test needs no large write of its own.
             std::ofstream(p) << "hedgehop-prefs 1\n";
             fs::resize_file(p, PreferenceStore::kMaxFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder folder("hedgehop-untrusted");
        const std::string file = folder.File(PreferenceStore::kFileName);
        c.plant(file);
        // Open succeeds even on a damaged profile. The damage shows only in LoadedDamagedFile and
        // in the empty entries, so the game can go on with defaults and save later.
        ASSERT_TRUE(PreferenceStore::Open(folder.Path())) << c.what;
        EXPECT_TRUE(PreferenceStore::LoadedDamagedFile()) << c.what;
        EXPECT_TRUE(PreferenceStore::Entries().empty()) << c.what;
        PreferenceStore::SetString("k", "v");
        EXPECT_TRUE(PreferenceStore::Save()) << c.what << ": the new profile is written";
        // symlink_status does not follow links, so a link still standing at the profile's path
        // would fail here even if it led to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << c.what;
        // Closing and reopening makes the value come from the file rather than from what the store
        // held in memory.
        PreferenceStore::Close();
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
        EXPECT_EQ(PreferenceStore::GetString("k"), "v") << c.what;
        PreferenceStore::Close();
    }
}

TEST(UntrustedFiles, WhateverStandsAtTheTemporaryNameNeverStopsASave) {
    engine::Log::SetQuiet(true);
    struct Case {
        const char* what;
        bool link; // a link to a file outside the profile, which must stay untouched
        bool folder;
    } cases[] = {
        {"a link planted at the temporary name", true, false},
        {"a folder at the temporary name", false, true},
        {"a file left by an interrupted write", false, false},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder folder("hedgehop-untrusted");
        // A save goes through this name beside the profile, so the test plants its obstacles
        // exactly there.
        const std::string temp = folder.File(std::string(PreferenceStore::kFileName) + PreferenceStore::kTempSuffix);
        const std::string outside = folder.File("outside.txt");
        std::ofstream(outside) << "keep me";
        // A save that wrote through the link would overwrite "keep me" in outside.txt. The folder
        // case holds an inner folder because removing a folder that is not empty takes more than a
        // plain remove.
        if (c.link) fs::create_symlink(outside, temp);
        else if (c.folder) fs::create_directories(temp + "/inner");
        else std::ofstream(temp) << "half a profi";
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
        // The first save meets the planted object, the second whatever the first one left behind.
        // The value read back at the end must therefore be "1", from the second save.
        for (int save = 0; save < 2; ++save) {
            PreferenceStore::SetString("k", std::to_string(save));
            EXPECT_TRUE(PreferenceStore::Save()) << c.what << ", save " << save;
        }
        PreferenceStore::Close();
        std::ifstream in(outside);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "keep me") << c.what;
        // Checked without following links, so even a link with no target would count as left over.
        // A finished save leaves nothing at the temporary name.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << c.what;
        ASSERT_TRUE(PreferenceStore::Open(folder.Path()));
        EXPECT_EQ(PreferenceStore::GetString("k"), "1") << c.what;
        PreferenceStore::Close();
    }
}

TEST(UntrustedFiles, ARecordingThatIsNoFileOrHoldsImpossibleValuesIsRefused) {
    engine::Log::SetQuiet(true);
    testsupport::TempFolder folder("hedgehop-untrusted");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Writes three default frames and then one with the given values, and returns the file's path.
    // The odd values stand in the last frame alone, so a check of only the first frames would miss
    // them. Recording them succeeds; refusing them is left to Load.
    auto record = [&](const std::string& name, float horizontal, float vertical, float tilt) {
        engine::InputRecorder recorder;
        EXPECT_TRUE(recorder.Open(folder.File(name)));
        engine::InputState s;
        for (int frame = 0; frame < 3; ++frame) recorder.Record(s);
        s.horizontal = horizontal;
        s.vertical = vertical;
        s.acceleration.x = tilt;
        recorder.Record(s);
        EXPECT_TRUE(recorder.Close());
        return folder.File(name);
    };
    // Nobody ever writes to this FIFO, so a plain blocking open for reading would wait for ever
    // and hang the test.
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    fs::create_directory(folder.File("dir"));
    // The record calls run while this array is being filled, so all the recordings are on disk
    // before the loop loads the first.
    struct Case {
        const char* what;
        std::string path;
        bool plays;
    } cases[] = {
        {"a folder", folder.File("dir"), false},
        {"a FIFO", folder.File("fifo"), false},
        {"a NaN axis", record("nan.rec", nan, 0, 0), false},
        {"an axis beyond full deflection", record("far.rec", 0, 1.5f, 0), false},
        {"an endless tilt", record("inf.rec", 0, 0, inf), false},
        {"full deflection both ways", record("full.rec", -1.0f, 1.0f, 0.7f), true},
    };
    for (const Case& c : cases) {
        engine::InputReplaySource replay;
        EXPECT_EQ(replay.Load(c.path), c.plays) << c.what;
        // A refused recording must leave no frames, not even the three good ones before the bad
        // one. The accepted one holds 3 + 1 = 4.
        EXPECT_EQ(replay.FrameCount(), c.plays ? 4 : 0) << c.what;
    }
}

} // namespace
