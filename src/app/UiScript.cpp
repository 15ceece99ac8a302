#include "app/UiScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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
    // A folder opens like a file here and reads as nothing: it would pass as an empty script.
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!in || !std::filesystem::is_regular_file(file, ec)) {
        error = "cannot read the UI script \"" + file + "\"";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the UI script \"" + file + "\"";
        return false;
    }
    Parse(text.str());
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
