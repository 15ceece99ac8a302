#pragma once
// The device's key-value store: text to text, kept in one file in the profile folder.
// Saving is atomic (temporary file, fsync, rename, folder fsync); a damaged file never crashes
// the game, its readable entries load and the rest read as absent.
#include <map>
#include <string>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.txt";

    // Opens the store in `folder` (created when missing) and loads it. Returns false when the
    // folder cannot be used; the store then lives in memory only.
    static bool Open(const std::string& folder);
    static void Close();
    static const std::string& Folder() { return folder; }
    static std::string FilePath();

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes pending changes. Returns false when the write failed; the old file is then intact
    // and the changes stay pending for the next write.
    static bool Save();
    static bool HasPendingChanges() { return dirty; }
    static const std::map<std::string, std::string>& Entries() { return entries; }

    // Text form of the file, shared with the loader and the profile tool.
    static std::string Serialize(const std::map<std::string, std::string>& values);
    // Reads every well-formed entry; returns false when any part of the text was damaged.
    static bool Parse(const std::string& text, std::map<std::string, std::string>& out);

private:
    static std::string folder;
    static std::map<std::string, std::string> entries;
    static bool dirty;
};

} // namespace engine
