#include "app/UiScript.h"

#include <sstream>

#include "engine/platform/InputFile.h"

namespace app {

namespace {
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
} // namespace

bool UiScript::Load(const std::string& file, std::string& error) {
    path = file;
    // Read as every file the game is handed: a regular file under a cap. A folder would read as
    // an empty script and pass; a FIFO would hold the start-up for ever.
    std::string text;
    int readError = 0;
    const engine::InputFile::Result read = engine::InputFile::Read(file, kMaxBytes, text, readError);
    if (read != engine::InputFile::Result::Ok) {
        error = "cannot read the UI script \"" + file + "\": " + engine::InputFile::Describe(read, readError);
        return false;
    }
    Parse(text);
    // A script that tests nothing is a wrong file or a slip, never a pass.
    if (lines.empty()) {
        error = "the UI script \"" + file + "\" has no commands";
        return false;
    }
    return true;
}

void UiScript::Parse(const std::string& text) {
    lines.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // A line that starts with `#` is a comment, as is a ` # ` tail; "tap #btnPlay" keeps its name.
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        for (size_t at = line.find(" #"); at != std::string::npos; at = line.find(" #", at + 1))
            if (at + 2 == line.size() || line[at + 2] == ' ' || line[at + 2] == '\t') {
                line = Trim(line.substr(0, at));
                break;
            }
        UiScriptLine l;
        l.number = number;
        size_t space = line.find_first_of(" \t");
        l.command = line.substr(0, space);
        l.rest = space == std::string::npos ? "" : Trim(line.substr(space));
        std::istringstream words(l.rest);
        for (std::string w; words >> w;)
            l.words.push_back(w);
        lines.push_back(std::move(l));
    }
}

} // namespace app
