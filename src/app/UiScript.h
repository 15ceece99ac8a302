#pragma once
// A UI script read from a file: one command a line, `#` starts a comment, blank lines are
// skipped. Each line keeps its number, its command word, the rest of the line as written (a
// button's text may hold spaces) and that rest split into words.
#include <string>
#include <vector>

namespace app {

struct UiScriptLine {
    int number = 0;
    std::string command;
    std::string rest;               // everything after the command, trimmed
    std::vector<std::string> words; // `rest` split at spaces
};

class UiScript {
  public:
    static constexpr size_t kMaxBytes = 1 << 20; // a script is lines of text, never megabytes

    // False, with `error` set, when the file cannot be read or holds no commands.
    bool Load(const std::string& path, std::string& error);
    // Parses script text; never fails (checking the commands is the runner's work).
    void Parse(const std::string& text);
    const std::vector<UiScriptLine>& Lines() const { return lines; }
    const std::string& Path() const { return path; }

  private:
    std::string path;
    std::vector<UiScriptLine> lines;
};

} // namespace app
