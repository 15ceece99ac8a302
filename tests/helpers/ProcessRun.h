#pragma once
// Runs a shell command to its end and keeps what it printed on its standard output.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testsupport {

struct ProcessRun {
    int status = -1; // the exit status, -1 when it could not start or did not exit
    std::string out;
};

inline ProcessRun RunCommand(const std::string& command) {
    ProcessRun r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Quotes a path or argument for the shell.
inline std::string ShellQuoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace testsupport
