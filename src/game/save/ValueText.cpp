/*
 * Turns numbers and flags into stored text and back without consulting the locale. The parsers
 * trim first, then check the characters themselves, and hand only a rebuilt, plain text to
 * from_chars, which must consume all of it. Text that doesn't fit comes back as nullopt, so a
 * caller can tell it from a stored zero or False.
 */
#include "game/save/ValueText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {
// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
} // namespace

// Returns a view into the caller's text, valid only as long as that text lives.
std::string_view ValueText::Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ValueText::FormatInt(int value) {
    // The longest int, "-2147483648", takes 11 characters.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ValueText::FormatFloat(float value) {
    // Handled before to_chars, which would write "nan" and "inf" instead of the words ParseFloat
    // knows.
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<long long> ValueText::ParseInt64(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign ends here, and "--5" fails in the loop below because only one sign was removed.
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDigit(c)) return std::nullopt;
    // Parsed with its sign so that the most negative value fits.
    std::string digits = negative ? "-" : "";
    digits.append(text);
    long long value = 0;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Reads wide first, then narrows: "2147483648" parses as 64-bit but is one above the int maximum,
// so it fails rather than wraps.
std::optional<int> ValueText::ParseInt(std::string_view text) {
    std::optional<long long> wide = ParseInt64(text);
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*wide);
}

// Copies the text piece by piece into `normal`: " +1.5E3 " becomes "1.5e3" and reads as 1500.
std::optional<float> ValueText::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, kNaN)) return std::numeric_limits<float>::quiet_NaN();
    if (EqualsIgnoreCase(text, kInfinity) || EqualsIgnoreCase(text, "+Infinity"))
        return std::numeric_limits<float>::infinity();
    if (EqualsIgnoreCase(text, kNegativeInfinity)) return -std::numeric_limits<float>::infinity();

    // Rebuilt in the one form from_chars reads: no "+". A comma is no part of the invariant
    // form: "0,5" is one half written on another device, and reading the comma as a group
    // separator would make it 5, so such a text is not a number at all.
    std::string normal;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal += '-';
        ++i;
    }
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "-" fail.
    int mantissaDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        normal += text[i];
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        normal += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            normal += text[i];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        // Unlike a leading "+", one in the exponent is accepted by from_chars and can be copied.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
            normal += text[i];
        if (exponentDigits == 0) return std::nullopt;
    }
    // Leftover characters reject the text: "0,5" stops at the comma with i = 1 of 3.
    if (i != text.size()) return std::nullopt;
    float value = 0;
    auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // Catches well-formed numbers a float can't hold, such as "1e999".
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()) return std::nullopt;
    return value;
}

// Other texts, "1" and "0" included, give nullopt.
std::optional<bool> ValueText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

} // namespace game
