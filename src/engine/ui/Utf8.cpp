/*
 * Decodes UTF-8 one code point at a time, moving the index on by at least one byte even on
 * malformed text, so the counting loop ends.
 */
#include "engine/ui/Utf8.h"

namespace engine {

uint32_t Utf8::Next(std::string_view text, size_t& index) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(index);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
        ++index;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07;
    } else {
        ++index;
        return kReplacement;
    }
    if (index + extra >= text.size()) {
        index = text.size();
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(index + k);
        if ((b & 0xC0) != 0x80) {
            // The offending byte is not consumed, since it may start the next character: E2 41 42
            // gives one U+FFFD, then A and B.
            index += k;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    index += extra + 1;
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms fail too: C0 80 decodes to 0, below the minimum of 0x80 for two bytes.
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

size_t Utf8::CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        Next(text, i);
    return count;
}

} // namespace engine
