/*
 * Holds the text tables of all languages in static state and resolves keys against them. Loading
 * goes from file to JSON text to a finished table, which SetTable then installs. Get searches the
 * current language, then the fallback, and finally remembers the key itself as its own text.
 * Installing a table, switching language and Clear raise the revision number that callers can
 * compare.
 */
#include "engine/ui/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFiles.h"

namespace engine {

std::map<std::string, Localization::Table, std::less<>> Localization::tables;
std::set<std::string, std::less<>> Localization::missingKeys;
std::string Localization::current;
std::string Localization::fallback;
int Localization::revision = 0;

bool Localization::LoadFile(const std::string& language, const std::string& path) {
    std::string text;
    if (!AssetFiles::ReadFile(path, text)) {
        Log::Warning("Text table for " + language + " not found at " + path + "; its texts fall back");
        return false;
    }
    return LoadFromText(language, text, path);
}

bool Localization::LoadFromText(const std::string& language, std::string_view json, std::string_view origin) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("Text table " + std::string(origin) + " is damaged (not a JSON object); " + language +
                     " texts fall back");
        return false;
    }
    Table table;
    int skipped = 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // A value that is not a string costs only its own entry; the rest of the table still
        // loads.
        if (!it.value().is_string()) {
            ++skipped;
            continue;
        }
        table.emplace(it.key(), it.value().get<std::string>());
    }
    if (skipped > 0) {
        Log::Warning("Text table " + std::string(origin) + ": " + std::to_string(skipped) +
                     " entries are not texts and were skipped");
    }
    SetTable(language, std::move(table));
    return true;
}

void Localization::SetTable(const std::string& language, Table table) {
    // Replaces the language's whole table instead of merging, so references Get returned from the
    // old one are no longer valid.
    tables[language] = std::move(table);
    ++revision;
}

void Localization::Clear() {
    tables.clear();
    // Forgetting these keys lets each be warned about again, and ends the references Get returned
    // for them.
    missingKeys.clear();
    current.clear();
    fallback.clear();
    ++revision;
}

bool Localization::HasLanguage(std::string_view language) {
    // The std::less<> comparator lets a string_view be looked up without building a string.
    return tables.find(language) != tables.end();
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const auto& entry : tables)
        names.push_back(entry.first);
    return names;
}

const Localization::Table* Localization::GetTable(std::string_view language) {
    auto it = tables.find(language);
    return it == tables.end() ? nullptr : &it->second;
}

void Localization::SetLanguage(const std::string& language) {
    if (language == current) return;
    if (!HasLanguage(language)) {
        Log::Warning("No text table for language \"" + language + "\"; its texts fall back");
    }
    // An unknown language is still made current, so a table loaded for it later takes effect
    // without another call.
    current = language;
    ++revision;
}

const std::string* Localization::Find(std::string_view language, std::string_view key) {
    const Table* table = GetTable(language);
    if (table == nullptr) return nullptr;
    auto it = table->find(key);
    // An empty text counts as missing: a label must never go blank.
    return it == table->end() || it->second.empty() ? nullptr : &it->second;
}

const std::string& Localization::Get(std::string_view key) {
    if (const std::string* text = Find(current, key)) return *text;
    if (const std::string* text = Find(fallback, key)) return *text;
    auto known = missingKeys.find(key);
    if (known != missingKeys.end()) return *known;
    Log::Warning("Missing text for key \"" + std::string(key) + "\" in " + current + "; showing the key");
    // Storing the key gives the returned reference a lasting owner and limits the warning to one
    // per key until Clear. The tables are searched first each time, so a text loaded later
    // replaces the key.
    return *missingKeys.emplace(key).first;
}

bool Localization::Has(std::string_view key) {
    return Find(current, key) != nullptr || Find(fallback, key) != nullptr;
}

} // namespace engine
