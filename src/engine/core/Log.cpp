/*
 * Formats messages as tagged lines on stderr and counts the ones above Info.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
bool quietLog = false;
int warnings = 0;
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::SetQuiet(bool quiet) { quietLog = quiet; }
int Log::WarningCount() { return warnings; }

void Log::Write(LogLevel level, std::string_view message) {
    // Errors count as warnings here. Quiet mode drops only Info lines, so it never hides a counted
    // one.
    if (level != LogLevel::Info) ++warnings;
    if (quietLog && level == LogLevel::Info) return;
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "hedgehop %s: %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

} // namespace engine
