#include "game/core/PlayerStats.h"

#include "engine/platform/Clock.h"

namespace game {

PlayerStats::PlayerStats() : timeForNextDailyVideoAward(engine::Clock::NowLocalSeconds()) {}

} // namespace game
