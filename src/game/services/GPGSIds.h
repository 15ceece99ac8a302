/*
 * Gives the build configuration's platform ids names that C++ code can use. Each member is a
 * compile-time view of a constant in BuildConfig.h, so nothing is loaded or copied at run time,
 * and an entry missing there stops the build.
 */
#pragma once
// The platform's ids of the leaderboard and the 22 achievements. They are issued by the
// platform for this game and live in config/build.json.
#include <string_view>

#include "config/BuildConfig.h"

namespace game {

// Members are bound by name, so their order here has no effect. Two swapped right-hand sides would
// still compile, though, and send one achievement under another's id.
class GPGSIds {
  public:
    // The one leaderboard id; the rest of the class is achievements.
    static constexpr std::string_view leaderboard_top_scores = buildconfig::gameServices::leaderboard_top_scores;
    // Ten score ids, from 2k to 5m; the thresholds themselves are not set here.
    static constexpr std::string_view achievement_score_2k = buildconfig::gameServices::achievement_score_2k;
    static constexpr std::string_view achievement_score_5k = buildconfig::gameServices::achievement_score_5k;
    static constexpr std::string_view achievement_score_10k = buildconfig::gameServices::achievement_score_10k;
    static constexpr std::string_view achievement_score_25k = buildconfig::gameServices::achievement_score_25k;
    static constexpr std::string_view achievement_score_50k = buildconfig::gameServices::achievement_score_50k;
    static constexpr std::string_view achievement_score_100k = buildconfig::gameServices::achievement_score_100k;
    static constexpr std::string_view achievement_score_250k = buildconfig::gameServices::achievement_score_250k;
    static constexpr std::string_view achievement_score_500k = buildconfig::gameServices::achievement_score_500k;
    static constexpr std::string_view achievement_score_1m = buildconfig::gameServices::achievement_score_1m;
    static constexpr std::string_view achievement_score_5m = buildconfig::gameServices::achievement_score_5m;
    // Twelve more ids follow, making 22 with the score ones, the same number as
    // AchievementsScreen::kTileCount. That screen shows only as many entries as this constant
    // says, so a further achievement needs it raised and matching widgets added.
    static constexpr std::string_view achievement_coin_collector = buildconfig::gameServices::achievement_coin_collector;
    static constexpr std::string_view achievement_coin_holder = buildconfig::gameServices::achievement_coin_holder;
    static constexpr std::string_view achievement_rich_pilot = buildconfig::gameServices::achievement_rich_pilot;
    static constexpr std::string_view achievement_novice_miner = buildconfig::gameServices::achievement_novice_miner;
    static constexpr std::string_view achievement_senior_miner = buildconfig::gameServices::achievement_senior_miner;
    static constexpr std::string_view achievement_treasure_hunter =
        buildconfig::gameServices::achievement_treasure_hunter;
    static constexpr std::string_view achievement_resurrector = buildconfig::gameServices::achievement_resurrector;
    static constexpr std::string_view achievement_life_saver = buildconfig::gameServices::achievement_life_saver;
    static constexpr std::string_view achievement_angel_wings = buildconfig::gameServices::achievement_angel_wings;
    static constexpr std::string_view achievement_boss_killer = buildconfig::gameServices::achievement_boss_killer;
    static constexpr std::string_view achievement_boss_hunter = buildconfig::gameServices::achievement_boss_hunter;
    static constexpr std::string_view achievement_killing_machine =
        buildconfig::gameServices::achievement_killing_machine;
};

} // namespace game
