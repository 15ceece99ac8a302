#pragma once
// The device's language as an ISO 639 code ("tr", "en"), read from the platform's preferred
// locales, with the LANGUAGE and LANG variables as fallback where the platform gives none.
#include <string>
#include <string_view>

namespace engine {

class DeviceLocale {
public:
    // Lower-case language code of the device's first preferred locale; empty when unknown.
    static std::string PrimaryLanguage();
    // Language code of a POSIX or BCP 47 locale name: "tr_TR.UTF-8" -> "tr", "en-US" -> "en";
    // "C", "POSIX" and anything that is not a language code give "".
    static std::string LanguageOf(std::string_view localeName);
    // The first usable entry of LANGUAGE (a colon-separated list), else of LANG; "" when neither.
    static std::string FromEnvironment();
};

} // namespace engine
