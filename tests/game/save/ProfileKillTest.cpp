#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "helpers/ProfileGenerations.h"
#include "helpers/TempFolder.h"
#include "helpers/TestRandom.h"

namespace {

constexpr int kKills = 200;
constexpr uint64_t kSeed = 0x5eed2024;
constexpr uint64_t kMaxLifeMicroseconds = 30000;

// Waits until the child has reported its first written profile (at most 20 s), so the kills
// land while it writes, however slow its start is (sanitizers). Returns what was read.
std::string FirstReport(int fd) {
    std::string text;
    while (text.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) break;
        char buffer[256];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// The last whole number the child reported, or -1.
long LastReported(int fd, std::string text) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return -1;
    const size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return std::stol(text.substr(start == std::string::npos || end == 0 ? 0 : start + 1, end));
}

// A child writing whole profiles is killed at random moments once it writes; after every kill the profile on
// disk is the last one it reported as written or the one it was writing, whole, never a mix.
TEST(ProfileKillTest, AKilledWriterLeavesTheLastWholeProfile) {
    testsupport::TempFolder folder("hedgehop-kill");
    testsupport::TestRandom random(kSeed);
    engine::Log::SetQuiet(true);
    long known = 0;
    int killedMidWay = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            ::execl(HEDGEHOP_PROFILE_WRITER_EXE, HEDGEHOP_PROFILE_WRITER_EXE, folder.Path().c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        std::string firstReport = FirstReport(pipeFds[0]);
        ::usleep(static_cast<useconds_t>(random.Below(kMaxLifeMicroseconds)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer ended by itself at kill " << kill << ", status " << status;
        const long reported = LastReported(pipeFds[0], firstReport);
        ::close(pipeFds[0]);
        const long floor = std::max(known, reported);

        ASSERT_TRUE(engine::PreferenceStore::OpenReadOnly(folder.Path()));
        EXPECT_FALSE(engine::PreferenceStore::LoadedDamagedFile()) << "kill " << kill;
        std::optional<long> generation = testsupport::ProfileGenerations::Read();
        engine::PreferenceStore::Close();
        ASSERT_TRUE(generation.has_value()) << "a mixed or partial profile after kill " << kill;
        EXPECT_TRUE(*generation == floor || *generation == floor + 1)
            << "kill " << kill << ": found generation " << *generation << ", last reported " << floor;
        if (*generation == floor + 1) ++killedMidWay;
        known = *generation;
    }
    engine::Log::SetQuiet(false);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().rfind("prefs.damaged-", 0), std::string::npos)
            << "a damaged file was found and kept: " << entry.path();
    EXPECT_GT(known, kKills / 4) << "the writer hardly wrote anything";
    RecordProperty("generationsWritten", static_cast<int>(known));
    RecordProperty("killedAfterWriteBeforeReport", killedMidWay);
}

} // namespace
