// The garage's missions pop-up pays what its results pass earns (experience, a level and a rank,
// their coins and gems) and replaces the completed missions. The game is killed with SIGKILL
// right after the pop-up has closed; the profile on disk must hold all of it.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/core/Utility.h"
#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

namespace {

constexpr const char* kClosedMark = "script: missions-closed";
constexpr int kMarkTimeoutMs = 60000;

std::string Prefs(const std::string& args) {
    testsupport::ProcessRun r = testsupport::RunCommand(std::string(HEDGEHOP_PREFS_EXE) + " " + args + " 2>&1");
    std::string out = r.out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Reads the child's standard error until the mark shows, the pipe closes or the time runs out.
bool WaitForMark(int fd, std::string& seen) {
    while (seen.find(kClosedMark) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kMarkTimeoutMs) <= 0) return false;
        char buffer[4096];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// Starts the game headless on the script; returns its pid and the read end of its stderr.
pid_t StartGame(const std::string& script, const std::string& profile, int& errFd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(HEDGEHOP_GAME_EXE, HEDGEHOP_GAME_EXE, "--headless", "--ui-script", script.c_str(), "--profile",
                profile.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    errFd = fds[0];
    return child;
}

} // namespace

TEST(GarageMissionsPopup, AKillRightAfterItClosesLosesNoCoinsGemsOrExperience) {
    testsupport::TempFolder folder("garage-missions-kill");
    const std::string profile = folder.File("profile");
    ASSERT_EQ(::mkdir(profile.c_str(), 0700), 0);
    // Level 2, ten points short of level 3: the two completed missions take the player over it,
    // and level 3 is also a new rank.
    const int expToLevel3 = game::Utility::CalculateExpToNextLevel(2);
    const int coins = 5000, gems = 7;
    const std::string p = testsupport::ShellQuoted(profile);
    for (const std::string& kv : std::initializer_list<std::string>{"level 2", "experience " + std::to_string(expToLevel3 - 10), "totalCoins " + std::to_string(coins),
          "totalGems " + std::to_string(gems), "activeMission1IsCompleted True", "activeMission2IsCompleted True"})
        ASSERT_EQ(Prefs("set " + p + " " + kv), "") << kv;

    const std::string script = folder.File("missions.ui");
    std::ofstream(script) << "tap Accept & Play\n"
                             "tap Play\n"
                             "tap Missions\n"
                             "wait-for Level up! 20\n"
                             "wait 1\n"
                             "tap OK\n"
                             "wait-for Promotion! 20\n"
                             "wait 1\n"
                             "tap OK\n"
                             "tap Close\n"
                             "wait 1\n"
                             "say missions-closed\n"
                             "wait 600\n"
                             "quit\n";
    int errFd = -1;
    pid_t child = StartGame(script, profile, errFd);
    ASSERT_GT(child, 0);
    std::string seen;
    const bool marked = WaitForMark(errFd, seen);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(errFd);
    ASSERT_TRUE(marked) << "the pop-up never closed; the game said:\n" << seen;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself before the kill:\n" << seen;

    const int rank1Coins = game::Utility::CalculateRankAwardCoin(1);
    const int rank1Gems = game::Utility::CalculateRankAwardGem(1);
    struct Expect {
        const char* key;
        std::string value;
    } expects[] = {
        {"level", "3"},
        {"experience", "0"},
        {"rank", "1"},
        {"totalCoins", std::to_string(coins + game::Utility::CalculateLevelAwardCoin(3) + rank1Coins)},
        {"totalGems", std::to_string(gems + rank1Gems)},
        {"activeMission1IsCompleted", "False"},
        {"activeMission2IsCompleted", "False"},
        {"activeMission1Index", "4"},
        {"activeMission2Index", "5"},
    };
    for (const Expect& e : expects) EXPECT_EQ(Prefs("get " + p + " " + e.key), e.value) << e.key;
}
