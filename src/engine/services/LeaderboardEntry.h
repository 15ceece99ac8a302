#pragma once
// One score the game-services stand-in holds on a leaderboard: the score, when it was posted
// (seconds since the epoch, UTC) and the tag the game sent with it.
#include <cstdint>
#include <string>

namespace engine {

struct LeaderboardEntry {
    long long score = 0;
    int64_t postedAt = 0;
    std::string tag;
};

} // namespace engine
