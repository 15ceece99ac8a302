#pragma once
// Text forms of stored numbers and flags. Always the invariant form ("-1", "2500", "0.5",
// "True"), whatever the process locale, so a profile reads the same on every device.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ValueText {
  public:
    static std::string FormatInt(int value);
    // Shortest text that reads back to the same float; "NaN", "Infinity", "-Infinity".
    static std::string FormatFloat(float value);
    static std::string FormatBool(bool value) { return value ? "True" : "False"; }

    // Surrounding white space and one leading sign allowed; no separators; out of range fails.
    static std::optional<int> ParseInt(std::string_view text);
    // The invariant form only: sign, digits, "." decimal point, exponent; the words of
    // FormatFloat in any case. A comma anywhere, or out of range, fails.
    static std::optional<float> ParseFloat(std::string_view text);
    // "True" or "False" in any case, surrounding white space ignored.
    static std::optional<bool> ParseBool(std::string_view text);
    // A signed 64-bit decimal, as ParseInt.
    static std::optional<long long> ParseInt64(std::string_view text);

    static std::string_view Trim(std::string_view text);
};

} // namespace game
