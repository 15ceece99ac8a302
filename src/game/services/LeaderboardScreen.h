#pragma once
// The platform's leaderboard screen: the best runs posted, with rank, score, date and plane,
// a note when nothing is posted yet or the player is signed out. Filled when it opens.
#include <string>

namespace engine {
class GameServicesStandIn;
class World;
struct LeaderboardEntry;
} // namespace engine

namespace game {

class LeaderboardScreen {
  public:
    static constexpr const char* kPageName = "panelLeaderboard";
    static constexpr const char* kNoteName = "lblLeaderboardNote";
    static constexpr const char* kCloseName = "btnLeaderboardClose";
    static constexpr int kRowCount = 10;
    static constexpr int kColumnCount = 4; // rank, score, date, plane

    // The label of a cell; row -1 is the header.
    static std::string CellName(int row, int column);
    // A posted date in the current language's short form.
    static std::string DateText(int64_t utcSeconds);
    // The plane a score was flown with, from the tag the game posted with it.
    static std::string PlaneText(const std::string& tag);

    static void Fill(engine::World& world, const engine::GameServicesStandIn& platform,
                     const std::string& leaderboardId);
};

} // namespace game
