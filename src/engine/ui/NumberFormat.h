#pragma once
// Culture-aware number texts built without the process locale: whole numbers with a group
// separator every three digits, and zero-padded clock fields.
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
  public:
    // 1234567 -> "1,234,567" with ","; 0 -> "0"; -1234 -> "-1,234". Every 64-bit value is safe.
    static std::string Grouped(long long value, std::string_view separator);
    // Writes into `out`, reusing its storage (for counters refreshed every step).
    static void WriteGrouped(std::string& out, long long value, std::string_view separator);
    // At least two digits: 5 -> "05", 123 -> "123", -5 -> "-05".
    static void AppendTwoDigits(std::string& out, long long value);
};

} // namespace engine
