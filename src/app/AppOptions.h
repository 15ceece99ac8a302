#pragma once
// The command line: every flag, its value and its checks. Unknown flags and bad values are
// refused with a clear message (exit status 2).
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    bool bot = false;
    bool botNovice = false; // --bot novice: plays as a newcomer would
    long frames = -1; // -1: until quit (window) or a default (headless)
    uint64_t seed = 1;
    std::string profileDir;
    std::string screenshotPath;
    int width = 1280;
    int height = 720;
    std::string recordAudioPath;
    int difficulty = -1; // -1: as chosen in the profile
    std::string startScene = "logoScene";
    std::string recordInputPath;
    std::string replayInputPath;
    std::string uiScriptPath;
    std::string assetsDir; // empty: the usual search (see engine/platform/AssetFiles.h)
    // --service NAME=OUTCOME, one service each: how the local service stand-ins answer.
    std::vector<std::string> serviceOutcomes;
    bool help = false;
};

struct ParseResult {
    bool ok = true;
    std::string error;
};

ParseResult ParseOptions(int argc, char** argv, AppOptions& out);
const char* UsageText();

constexpr long kDefaultHeadlessFrames = 3600;
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

} // namespace app
