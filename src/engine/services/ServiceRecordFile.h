#pragma once
// The small text files a service stand-in keeps in the profile folder (what the real service
// keeps on its servers). A file is written whole or not at all: a temporary file, synced, then
// renamed over the old one. A file that cannot be read whole is kept aside for inspection.
#include <string>
#include <vector>

namespace engine {

class ServiceRecordFile {
  public:
    static constexpr size_t kMaxBytes = 1024 * 1024;

    enum class ReadResult { Ok, Missing, Damaged };

    // The file's non-empty lines. Damaged: not a regular file, too large or unreadable; `lines`
    // is then empty and the caller treats it as a file with damaged lines.
    static ReadResult ReadLines(const std::string& path, std::vector<std::string>& lines);
    static bool WriteWhole(const std::string& path, const std::string& text);
    // Keeps a copy of a damaged file as PATH.damaged-<time>, so a rewrite never loses what it
    // held; false when no copy could be made (the caller then leaves the file alone).
    static bool KeepDamaged(const std::string& path);
};

} // namespace engine
