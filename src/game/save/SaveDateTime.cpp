#include "game/save/SaveDateTime.h"

#include "engine/platform/Clock.h"
#include "game/save/ValueText.h"

namespace game {

namespace {
constexpr uint64_t kLocalKind = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kUtcKind = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kTicksMask = 0x3fff'ffff'ffff'ffffULL;
// A local time just after 0001-01-01 in a zone east of UTC has negative UTC ticks; they are
// kept below this ceiling, and anything within a day of it reads as negative again.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int64_t kTicksPerDay = 86'400LL * SaveDateTime::kTicksPerSecond;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSecondsPerHour = 3'600;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
} // namespace

int64_t SaveDateTime::ToBinary(int64_t localSeconds) {
    const int64_t utcSeconds = engine::Clock::LocalToUtc(localSeconds);
    int64_t ticks = (utcSeconds + kEpochSeconds) * kTicksPerSecond;
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalKind);
}

std::optional<int64_t> SaveDateTime::FromBinary(int64_t binary) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    const bool local = (bits & kLocalKind) != 0;
    const bool utc = !local && (bits & kUtcKind) != 0;
    if (local && ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // Within the calendar's range, give or take the widest zone offset.
    if (ticks < -kTicksPerDay || ticks > kMaxTicks + kTicksPerDay) return std::nullopt;
    const int64_t seconds = FloorDiv(ticks, kTicksPerSecond) - kEpochSeconds;
    // Local and UTC forms hold a UTC instant; the third form is a wall time already.
    return local || utc ? engine::Clock::UtcToLocal(seconds) : seconds;
}

std::string SaveDateTime::ToText(int64_t localSeconds) {
    return std::to_string(ToBinary(localSeconds));
}

std::optional<int64_t> SaveDateTime::FromText(std::string_view text) {
    std::optional<long long> binary = ValueText::ParseInt64(text);
    if (!binary) return std::nullopt;
    return FromBinary(*binary);
}

int64_t SaveDateTime::TodayAtDefaultHour() {
    const int64_t now = engine::Clock::NowLocalSeconds();
    return FloorDiv(now, kSecondsPerDay) * kSecondsPerDay + kTodayDefaultHour * kSecondsPerHour;
}

} // namespace game
