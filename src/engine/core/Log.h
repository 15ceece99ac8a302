#pragma once
// One small logging facility: every failure the game survives is reported as one clear line.
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void SetQuiet(bool quiet);
    static int WarningCount();

private:
    static void Write(LogLevel level, std::string_view message);
};

} // namespace engine
