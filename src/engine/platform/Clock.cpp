/*
 * Converts between calendar fields, local wall seconds and UTC seconds. Now is built on
 * NowLocalSeconds, so an injected source drives both. The C library supplies the zone rules, while
 * ToSeconds and FromSeconds are plain arithmetic over 400-year eras of 146097 days.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

std::function<int64_t()> Clock::injected;

int64_t Clock::NowLocalSeconds() {
    if (injected) return injected();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec, local.tm_wday};
    return ToSeconds(t);
}

LocalDateTime Clock::Now() { return FromSeconds(NowLocalSeconds()); }

int64_t Clock::LocalToUtc(int64_t localSeconds) {
    LocalDateTime t = FromSeconds(localSeconds);
    std::tm local{};
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    local.tm_isdst = -1; // the zone's own rule for that date
    return static_cast<int64_t>(std::mktime(&local));
}

int64_t Clock::UtcToLocal(int64_t utcSeconds) {
    std::time_t utc = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // If the C library cannot convert the instant, it is returned unshifted.
    if (!localtime_r(&utc, &local)) return utcSeconds;
    LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec, local.tm_wday};
    return ToSeconds(t);
}

// Civil-date conversions after Howard Hinnant's algorithms.
int64_t Clock::ToSeconds(const LocalDateTime& t) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    int64_t y = t.year - (t.month <= 2 ? 1 : 0);
    // Rounds down for negative years too: y = -1 gives era -1 and yoe 399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t m = t.month;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1970-01-01 day 0: y 1969, era 4, yoe 369, doy 306 and doe 135080 give
    // 584388 + 135080 - 719468 = 0.
    int64_t days = era * 146097 + doe - 719468;
    return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

LocalDateTime Clock::FromSeconds(int64_t s) {
    // Division must round down, or times before 1970 would get a negative remainder: s = -1 gives
    // day -1 and rem 86399, which is 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    int64_t rem = s - days * 86400;
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. The last day of an era, doe 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    int64_t wd = (days + 4) % 7; // 1970-01-01 was a Thursday
    // The remainder is negative for early days: day -5 gives -1, which becomes 6, a Saturday.
    t.dayOfWeek = static_cast<int>(wd < 0 ? wd + 7 : wd);
    return t;
}

} // namespace engine
