/*
 * Starts a program with posix_spawn, collects its standard output through a pipe and reaps it with
 * wait4, which also yields its memory use. RunChild() builds the argument and environment strings
 * first and hands the system pointers into them. The helpers at the end name the game's program
 * and an emptied profile folder.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

extern char** environ;

namespace bench {

namespace {
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // Names are compared up to the equals sign, so an extra "A=2" drops an inherited "A=1" but
        // leaves "AB=1".
        for (const std::string& x : extra)
            replaced |= x.substr(0, x.find('=')) == name;
        if (!replaced) merged.push_back(entry);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// The pointers borrow from `strings`, which must stay alive and unchanged until the spawn; the
// closing null ends the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}
} // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env) {
    ChildResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = MergedEnvironment(env);
    std::vector<char*> argv = Pointers(argStrings), envp = Pointers(envStrings);

    auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end stays open, the read loop below would never see the end of
    // the output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    char buffer[4096];
    ssize_t n;
    // Drained before waiting, because a child that fills the pipe blocks until someone reads.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.out.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Linux gives ru_maxrss in kilobytes.
    result.peakResidentKb = usage.ru_maxrss;
    return result;
}

std::string GameExecutable() {
    return (std::filesystem::path(HEDGEHOP_BINARY_DIR) / "hedgehop").string();
}

// Deletes what an earlier run left under that name and returns the path without creating the
// folder.
std::string FreshProfile(const std::string& name) {
    auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "bench-profiles" / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

} // namespace bench
