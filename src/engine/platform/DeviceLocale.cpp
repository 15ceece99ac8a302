/*
 * Works out the device's language from a chain of sources: SDL's preferred locales, then the
 * LANGUAGE list, then LANG. Names from all of them pass through LanguageOf, whose empty result
 * means "not a language" and sends the search on to the next candidate.
 */
#include "engine/platform/DeviceLocale.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

namespace {

// Fixed ASCII ranges give the same answer under every C locale, unlike the library's letter and
// case functions.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string FirstInList(std::string_view list) {
    while (!list.empty()) {
        size_t colon = list.find(':');
        // Without a colon the whole rest is taken. For "C:tr_TR:en", "C" gives nothing and the
        // next entry gives "tr".
        std::string language = DeviceLocale::LanguageOf(list.substr(0, colon));
        if (!language.empty()) return language;
        // This exit is needed: npos + 1 wraps to 0, so nothing would be removed and the loop would
        // not end.
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return {};
}

} // namespace

std::string DeviceLocale::LanguageOf(std::string_view localeName) {
    size_t end = 0;
    while (end < localeName.size() && IsAsciiLetter(localeName[end])) ++end;
    // A language code is two or three letters, ended by a region, encoding or modifier mark.
    if (end < 2 || end > 3) return {};
    // A name may end right after the code, as in "tr"; otherwise a mark must follow, so "en1" is
    // refused.
    if (end < localeName.size()) {
        char next = localeName[end];
        if (next != '_' && next != '-' && next != '.' && next != '@') return {};
    }
    std::string language;
    for (size_t i = 0; i < end; ++i) language.push_back(ToLower(localeName[i]));
    return language;
}

std::string DeviceLocale::FromEnvironment() {
    if (const char* languageList = std::getenv("LANGUAGE")) {
        std::string language = FirstInList(languageList);
        if (!language.empty()) return language;
    }
    if (const char* lang = std::getenv("LANG")) return LanguageOf(lang);
    return {};
}

std::string DeviceLocale::PrimaryLanguage() {
    // SDL answers NULL (or only "C") under the C locale; the environment is asked then.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string language;
        // The array ends with an entry whose language is null; the loop also stops at the first
        // usable code.
        for (const SDL_Locale* l = locales; l->language != nullptr && language.empty(); ++l) {
            language = LanguageOf(l->language);
        }
        SDL_free(locales);
        if (!language.empty()) return language;
    }
    return FromEnvironment();
}

} // namespace engine
