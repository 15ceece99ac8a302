#pragma once
// UTF-8 decoding for text layout: bad bytes read as U+FFFD rather than breaking a line.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class Utf8 {
  public:
    static constexpr uint32_t kReplacement = 0xFFFD;
    // Decodes the code point at `index` and moves `index` past it.
    static uint32_t Next(std::string_view text, size_t& index);
    static size_t CodePointCount(std::string_view text);
};

} // namespace engine
