#pragma once
// The device's key-value store: text to text, kept in one file in the profile folder.
// Saving is atomic (temporary file, fsync, rename, folder fsync): a failed or interrupted write
// leaves the previous file whole. A damaged file never crashes the game: its readable entries
// load and the file itself is kept beside the new one as prefs.damaged-<time>. Pending changes
// are written when the app goes to the background and when it quits.
#include <cstddef>
#include <map>
#include <string>

namespace engine {

class PreferenceStore {
  public:
    static constexpr const char* kFileName = "prefs.txt";
    static constexpr const char* kTempSuffix = ".tmp";
    static constexpr const char* kDamagedPrefix = "prefs.damaged-";
    static constexpr size_t kValueRoom = 32; // bytes kept for each stored value
    // A profile is a few kilobytes; a file far beyond this is not one.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

    // Opens the store in `folder` (created when missing) and loads it. Returns false when the
    // folder cannot be used; the store then lives in memory only.
    static bool Open(const std::string& folder);
    // Loads the store of an existing folder without ever writing to it (the profile tool's
    // dump and get). False when the folder does not exist.
    static bool OpenReadOnly(const std::string& folder);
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
    // True when the last load found a damaged or unreadable file.
    static bool LoadedDamagedFile() { return loadedDamaged; }

    // Text form of the file, shared with the loader and the profile tool.
    static std::string Serialize(const std::map<std::string, std::string>& values);
    // The same into `out`, reusing its storage.
    static void SerializeInto(std::string& out, const std::map<std::string, std::string>& values);
    // Reads every well-formed entry; returns false when any part of the text was damaged.
    static bool Parse(const std::string& text, std::map<std::string, std::string>& out);

    // Makes writes of the temporary file fail with `errnoValue` after `afterBytes` bytes, as a
    // full disk would; 0 restores normal writes.
    static void InjectWriteFailure(int errnoValue, size_t afterBytes = 0);

  private:
    static void Load();
    static bool KeepDamagedFile();
    static bool WriteFile(const std::string& data, int& error);
    static void OnAppPause(bool paused);
    static void OnAppQuit();
    static void InstallFlushHooks();

    static std::string folder;
    static std::map<std::string, std::string> entries;
    static bool dirty;
    static bool readOnly;
    static bool loadedDamaged;
    // A damaged file whose copy could not be made yet: it is not overwritten until it is kept.
    static bool damagedFileUnkept;
    static bool lastWriteFailed;
    static int injectedErrno;
    static size_t injectedAfterBytes;
};

} // namespace engine
