#pragma once
// The device's local date and time. Tests inject a fixed or moving clock.
#include <cstdint>
#include <functional>

namespace engine {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 6; // 0 Sunday
    auto operator<=>(const LocalDateTime&) const = default;
};

class Clock {
public:
    // Seconds since the epoch, local wall time read as if it were UTC (keeps date maths simple).
    static int64_t NowLocalSeconds();
    static LocalDateTime Now();
    static LocalDateTime FromSeconds(int64_t localSeconds);
    static int64_t ToSeconds(const LocalDateTime& t);
    // Local wall seconds (as above) to true seconds since the epoch in UTC and back, through the
    // device's time zone, so a stored instant survives a change of zone.
    static int64_t LocalToUtc(int64_t localSeconds);
    static int64_t UtcToLocal(int64_t utcSeconds);
    static void Inject(std::function<int64_t()> source) { injected = std::move(source); }
    static void ClearInjection() { injected = nullptr; }

private:
    static std::function<int64_t()> injected;
};

} // namespace engine
