// Helper of the kill test: writes generation after generation of a whole profile, flushing each
// one and then reporting its number on stdout, until it is killed.
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/save/SaveHelper.h"
#include "helpers/ProfileGenerations.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hedgehop_profile_writer DIR\n");
        return 2;
    }
    engine::Log::SetQuiet(true);
    if (!engine::PreferenceStore::Open(argv[1])) return 1;
    long generation = testsupport::ProfileGenerations::Read().value_or(0);
    for (int written = 0; written < 1000000; ++written) {
        ++generation;
        testsupport::ProfileGenerations::Write(generation);
        if (!game::SaveHelper::WriteToDisc()) return 1;
        std::string line = std::to_string(generation) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
    }
    return 0;
}
