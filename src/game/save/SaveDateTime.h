#pragma once
// The stored form of a date-time: the decimal text of a signed 64-bit value whose top bits mark
// a local time and whose low 62 bits count 100-nanosecond ticks in UTC since 0001-01-01, so the
// instant survives a change of the device's time zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveDateTime {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Seconds from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kEpochSeconds = 62'135'596'800;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr int kTodayDefaultHour = 3;

    // A local wall time (engine::Clock seconds) to its 64-bit form, and back.
    static int64_t ToBinary(int64_t localSeconds);
    static std::optional<int64_t> FromBinary(int64_t binary);
    static std::string ToText(int64_t localSeconds);
    static std::optional<int64_t> FromText(std::string_view text);
    // Today at 03:00 local: the default of every stored date.
    static int64_t TodayAtDefaultHour();
};

} // namespace game
