/*
 * Forks a child that runs the measuring body and writes its result as JSON into a pipe; the parent
 * reads it back, and Report passes it to the benchmark. A failure at any stage ends up in the
 * result's error string, which Report checks first.
 */
#include "Isolated.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "BenchTable.h"

namespace bench {

namespace {
IsolatedResult Failure(const char* why) {
    IsolatedResult r;
    r.error = why;
    return r;
}

std::string Serialize(const IsolatedResult& r) {
    nlohmann::json j;
    j["error"] = r.error;
    j["seconds"] = r.seconds;
    j["counters"] = r.counters;
    j["sites"] = r.allocationSites;
    j["notes"] = r.notes;
    return j.dump();
}

IsolatedResult Parse(const std::string& text) {
    IsolatedResult r;
    // The false turns exceptions off, so the empty or cut-off text of a child that died early
    // gives a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        r.error = "the measuring process ended without a result";
        return r;
    }
    r.error = j.value("error", "");
    r.seconds = j.value("seconds", 0.0);
    r.counters = j.value("counters", std::map<std::string, double>{});
    r.allocationSites = j.value("sites", std::vector<std::string>{});
    r.notes = j.value("notes", std::vector<std::string>{});
    return r;
}
} // namespace

IsolatedResult RunIsolated(const std::function<void(IsolatedResult&)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return Failure("no pipe for the measuring process");
    std::cout.flush(); // the child must not print the parent's pending output again
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return Failure("could not start the measuring process");
    }
    if (pid == 0) {
        close(fds[0]);
        IsolatedResult r;
        body(r);
        std::string text = Serialize(r);
        for (size_t at = 0; at < text.size();) {
            ssize_t n = write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        close(fds[1]);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(0);
    }
    // While the parent held this end open, read() would never see the end of the data and the loop
    // would hang.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after draining the pipe: a child with more text than the pipe holds blocks in
    // write() until it is read.
    waitpid(pid, &status, 0);
    IsolatedResult r = Parse(text);
    // An error the child reported itself is kept, as it says more than the exit status.
    if (r.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        r.error = "the measuring process failed";
    return r;
}

void Report(benchmark::State& state, const IsolatedResult& r) {
    if (!r.error.empty()) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    for (const auto& [name, value] : r.counters) state.counters[name] = value;
    for (const std::string& site : r.allocationSites) Findings::AddAllocationSiteLine(site);
    for (const std::string& note : r.notes) Findings::AddNote(note);
}

} // namespace bench
