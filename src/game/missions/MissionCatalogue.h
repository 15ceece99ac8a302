#pragma once
// The fixed, ordered catalogue of missions: index 0 is the placeholder that never completes,
// indexes 1 to 215 are offered one after another.
#include <vector>

#include "game/missions/Mission.h"

namespace game {

class MissionCatalogue {
  public:
    static constexpr int kSize = 216;

    // Every entry in order, with no progress.
    static std::vector<Mission> Build();
    // Cumulative types add up over runs; every entry of such a type is permanent.
    static bool IsPermanent(MissionType type);
};

} // namespace game
