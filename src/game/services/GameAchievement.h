#pragma once
// One of the 22 achievements: its platform id, its name key in the text tables (the
// description is the same key with "_Desc"), and the threshold its counter must reach.
#include <string_view>

#include "game/services/AchievementCounter.h"

namespace game {

struct GameAchievement {
    std::string_view id;
    std::string_view nameKey;
    AchievementCounter counter;
    long long threshold;
};

} // namespace game
