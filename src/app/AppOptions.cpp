/*
 * Turns the command line into an AppOptions, or into a ParseResult whose error says what was
 * wrong. ParseOptions walks the arguments once, writing accepted values straight into the caller's
 * struct, and stops at the first one it refuses; the number and size helpers accept a text only
 * when the whole of it fits. Clashes between flags are looked for after the walk, so the order of
 * the flags does not matter. UsageText is separate fixed text, and a flag added to the parser has
 * to be added there by hand.
 */
#include "app/AppOptions.h"

#include "engine/services/ServiceStandIns.h"

#include <charconv>
#include <cstring>

namespace app {

namespace {
// The end pointer must reach the end of the text, so "12" passes while "12a", "" and " 12" fail. A
// number too large for T fails and leaves out unchanged, but "12a" has already stored 12, so out
// means nothing after a false.
template <typename T> bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. The width may already be stored when the height is refused.
bool ParseSize(const char* text, int& w, int& h) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    std::string ws(text, x);
    if (!ParseNumber(ws.c_str(), w) || !ParseNumber(x + 1, h)) return false;
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}
} // namespace

// The defaults named here are plain text, so they must be changed together with those in
// AppOptions and kDefaultHeadlessFrames.
const char* UsageText() {
    return "Usage: hedgehop [flags]\n"
           "  --headless            run with no window, GL or audio; print a JSON summary at the end\n"
           "  --frames N            run N frames, then stop and print the JSON summary (headless\n"
           "                        default 3600)\n"
           "  --seed S              seed of the random generator (default 1)\n"
           "  --bot [novice]        play as a sensible player would, from the terms to game over;\n"
           "                        novice: as a newcomer would, on what the screen shows only, half\n"
           "                        a second late, with on/off keys\n"
           "  --profile DIR         keep the profile in DIR instead of the user's data folder\n"
           "  --screenshot FILE     render in a window and write a PNG of the last frame\n"
           "  --size WxH            window size (default 1280x720)\n"
           "  --record-audio FILE   write what the mixer plays into a WAV file\n"
           "  --difficulty D        start runs at difficulty D (0 easy .. 3 nightmare)\n"
           "  --scene NAME          open NAME first instead of the logo scene\n"
           "  --record-input FILE   write every frame's input into FILE\n"
           "  --replay-input FILE   play the input recorded in FILE instead of the player; with the same\n"
           "                        --seed, --difficulty and frame count it repeats the run exactly\n"
           "                        (headless, it runs as many frames as were recorded)\n"
           "  --ui-script FILE      drive the screens by the script in FILE (tap, key, wait-for, expect,\n"
           "                        shot, ...); exits with 1 on the first line that fails, naming it\n"
           "  --assets DIR          read the text tables and the font from DIR (also HEDGEHOP_ASSETS);\n"
           "                        by default from \"assets\" beside the program, then from\n"
           "                        share/hedgehop of the folder it is installed in\n"
           "  --service NAME=OUTCOME  how a local service stand-in answers (store, ads, video, games;\n"
           "                        success, cancel, fail, pending, late, uninitialised; for ads and\n"
           "                        video also nofill, error, closed, skipped); repeatable\n"
           "  --help                show this text\n";
}

// On failure the struct keeps whatever was stored before the bad argument, so callers must check
// ok first. A repeated flag overwrites its earlier value, except --service, which adds to a list.
ParseResult ParseOptions(int argc, char** argv, AppOptions& out) {
    auto fail = [](std::string message) { return ParseResult{false, std::move(message)}; };
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Moves i past the value it takes, so the loop does not read it again as a flag. The next
        // argument is taken whatever it looks like: "--profile --headless" names a folder
        // "--headless".
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (flag == "--headless") out.headless = true;
        else if (flag == "--bot") {
            out.bot = true;
            // The word is optional, so it is looked at before it is consumed. Anything else stays
            // for the next round, where it is read as a flag.
            if (i + 1 < argc && std::strcmp(argv[i + 1], "novice") == 0) {
                out.botNovice = true;
                ++i;
            }
        }
        else if (flag == "--help" || flag == "-h") out.help = true;
        else if (flag == "--frames") {
            // The value must be fetched first: v is null until then, and the short circuit keeps
            // ParseNumber from reading it. The range check also keeps -1 for "not given".
            if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0)
                return fail("--frames needs a whole number of frames, 0 or more");
        } else if (flag == "--seed") {
            // The seed is unsigned, and from_chars takes no minus sign for such a type, so "-1" is
            // refused rather than wrapped round.
            if (!value(v) || !ParseNumber(v, out.seed)) return fail("--seed needs a whole number, 0 or more");
        } else if (flag == "--profile") {
            // An empty folder is refused because an empty profileDir means the user's data folder.
            if (!value(v) || !*v) return fail("--profile needs a folder");
            out.profileDir = v;
        } else if (flag == "--screenshot") {
            if (!value(v) || !*v) return fail("--screenshot needs a file name");
            out.screenshotPath = v;
        } else if (flag == "--size") {
            if (!value(v) || !ParseSize(v, out.width, out.height))
                return fail("--size needs WIDTHxHEIGHT, each between 64 and 8192, such as 1280x720");
        } else if (flag == "--record-audio") {
            if (!value(v) || !*v) return fail("--record-audio needs a file name");
            out.recordAudioPath = v;
        } else if (flag == "--difficulty") {
            if (!value(v) || !ParseNumber(v, out.difficulty) || out.difficulty < 0 || out.difficulty > 3)
                return fail("--difficulty needs 0, 1, 2 or 3");
        } else if (flag == "--scene") {
            if (!value(v) || !*v) return fail("--scene needs a scene name");
            out.startScene = v;
        } else if (flag == "--record-input") {
            if (!value(v) || !*v) return fail("--record-input needs a file name");
            out.recordInputPath = v;
        } else if (flag == "--replay-input") {
            if (!value(v) || !*v) return fail("--replay-input needs a file name");
            out.replayInputPath = v;
        } else if (flag == "--service") {
            std::string error;
            if (!value(v) || !engine::ServiceStandIns::ParseAssignment(v, error))
                return fail("--service needs NAME=OUTCOME" + (error.empty() ? std::string() : ": " + error));
            out.serviceOutcomes.push_back(v);
        } else if (flag == "--ui-script") {
            if (!value(v) || !*v) return fail("--ui-script needs a file name");
            out.uiScriptPath = v;
        } else if (flag == "--assets") {
            if (!value(v) || !*v) return fail("--assets needs a folder");
            out.assetsDir = v;
        } else {
            return fail("unknown flag \"" + flag + "\"; --help lists the flags");
        }
    }
    // A replay sets itself as the input source, which would leave the bot or the script unheard.
    // --bot with --ui-script is allowed, since the script can hand the input to the bot.
    if (out.bot && !out.replayInputPath.empty())
        return fail("--replay-input and --bot both drive the player; choose one");
    if (!out.uiScriptPath.empty() && !out.replayInputPath.empty())
        return fail("--replay-input and --ui-script both drive the player; choose one");
    return {};
}

} // namespace app
