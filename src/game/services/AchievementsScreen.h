#pragma once
// The platform's achievements screen: the 22 achievements, each unlocked (with its date) or
// locked with its progress towards the threshold, and how many are unlocked. Filled when it opens.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class GameServicesStandIn;
class World;
} // namespace engine

namespace game {

struct GameAchievement;
struct PlayerStats;

class AchievementsScreen {
  public:
    static constexpr const char* kPageName = "panelAchievements";
    static constexpr const char* kCountName = "lblAchievementsCount";
    static constexpr const char* kCloseName = "btnAchievementsClose";
    static constexpr int kColumns = 3;
    static constexpr int kTileCount = 22;

    // How one tile reads: the mark in its disc, the bottom line, and the bar's fill.
    struct TileState {
        bool unlocked = false;
        std::string mark;
        std::string progressText;
        float progress = 0;
    };
    // The tile of `achievement`, unlocked at `unlockedAt` if set; a locked tile's progress is
    // the player's figure towards the threshold (a score one counts the best run).
    static TileState Tile(const GameAchievement& achievement, std::optional<int64_t> unlockedAt,
                          const PlayerStats& stats);

    static void Fill(engine::World& world, const engine::GameServicesStandIn& platform, const PlayerStats& stats);
};

} // namespace game
