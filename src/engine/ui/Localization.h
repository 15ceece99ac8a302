#pragma once
// The UI's text tables: one key -> text table per language and the current language. A key
// missing from the current table is taken from the fallback language, and failing that the key
// itself is shown, so a label is never empty.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
  public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Reads one language's table from a JSON file holding one object of key -> text. On a missing
    // or damaged file it logs what failed, leaves any table already loaded for that language
    // alone and returns false.
    static bool LoadFile(const std::string& language, const std::string& path);
    // The same from text in memory; `origin` names the source in log lines.
    static bool LoadFromText(const std::string& language, std::string_view json, std::string_view origin);
    static void SetTable(const std::string& language, Table table);
    static void Clear();

    static bool HasLanguage(std::string_view language);
    static std::vector<std::string> Languages();
    // The table of a language, or null when none was loaded.
    static const Table* GetTable(std::string_view language);

    static void SetLanguage(const std::string& language);
    static const std::string& language() { return current; }
    static void SetFallbackLanguage(const std::string& language) { fallback = language; }
    static const std::string& fallbackLanguage() { return fallback; }
    // Rises whenever the language or a table changes, so labels know to rebuild their text.
    static int Revision() { return revision; }

    // The text of `key`: current language, then fallback, then the key itself.
    static const std::string& Get(std::string_view key);
    // Whether the current language or the fallback has the key.
    static bool Has(std::string_view key);

  private:
    static const std::string* Find(std::string_view language, std::string_view key);

    static std::map<std::string, Table, std::less<>> tables;
    static std::set<std::string, std::less<>> missingKeys;
    static std::string current;
    static std::string fallback;
    static int revision;
};

} // namespace engine
