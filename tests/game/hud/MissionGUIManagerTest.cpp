/*
 * Checks the arithmetic of a results pass: the experience a level needs and the coins it pays,
 * what one pass does to the player's stats, and how completed mission slots are refilled. Each
 * test walks a table of start values and expected results. The level test works on the shared
 * Globals::playerStats, which the pass changes in place, so the stats are reset for each row and
 * again at the end. The replacement test hands the pass a local MissionManager instead.
 */
#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/hud/MissionGUIManager.h"
#include "game/missions/MissionManager.h"

using namespace game;

// The rows fit a need of 500 * (level * level + 5 * level + 2) and an award of 300 + 100 * level:
// level 3 gives 500 * 26 = 13000 and 600.
TEST(ResultsArithmetic, ExperienceNeededAndAwardsFollowTheFormulas) {
    struct Case {
        int level, needed, levelAward;
    } cases[] = {{1, 4000, 400}, {2, 8000, 500}, {3, 13000, 600}, {4, 19000, 700},
                 {5, 26000, 800}, {10, 76000, 1300}, {20, 251000, 2300}, {59, 1889000, 6200}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::CalculateExpToNextLevel(c.level), c.needed) << c.level;
        EXPECT_EQ(Utility::CalculateLevelAwardCoin(c.level), c.levelAward) << c.level;
    }
}

// One results pass on the player's stats: the gain is the run's score plus a fifth of the level
// per completed mission; at most one level a pass, a rank every third level, up to rank 20.
TEST(ResultsArithmetic, LevelAndRankFromScoreAndMissions) {
    // Awards go by the level and rank reached. From level 2 with 7000, a score of 1000 meets the
    // need of 8000: level 3 pays 600 coins, and rank 1 adds 500 coins and 1 gem. In these rows a
    // new rank pays 500 coins times its number, while its gems stop at 5.
    struct Case {
        const char* what;
        int level, experience, rank, coins, gems;
        int score, missions;
        // animateTo keeps the experience from before a level-up resets it, capped at the old
        // level's need: 2000 plus three missions of 800 makes 4400, so the pass stores 0 and
        // animates to 4000.
        int levelAfter, expAfter, rankAfter, coinsAfter, gemsAfter, animateTo;
    } cases[] = {
        {"no level-up", 1, 0, 0, 0, 0, 3000, 0, 1, 3000, 0, 0, 0, 3000},
        {"just short", 1, 999, 0, 0, 0, 3000, 0, 1, 3999, 0, 0, 0, 3999},
        {"exactly the need", 1, 1000, 0, 0, 0, 3000, 0, 2, 0, 0, 500, 0, 4000},
        {"three missions and 2000", 1, 0, 0, 0, 0, 2000, 3, 2, 0, 0, 500, 0, 4000},
        {"missions alone", 1, 0, 0, 0, 0, 0, 2, 1, 1600, 0, 0, 0, 1600},
        {"excess dropped, one level", 1, 0, 0, 0, 0, 100000, 3, 2, 0, 0, 500, 0, 4000},
        {"level 3 gives rank 1", 2, 7000, 0, 10, 1, 1000, 0, 3, 0, 1, 10 + 600 + 500, 1 + 1, 8000},
        {"level 15 gives rank 5", 14, 0, 4, 0, 0, 200000, 0, 15, 0, 5, 1800 + 2500, 5, 134000},
        {"level 18 gives rank 6, five gems", 17, 0, 5, 0, 0, 500000, 0, 18, 0, 6, 2100 + 3000, 5, 188000},
        {"rank 20 stays", 62, 0, 20, 0, 0, 5000000, 0, 63, 0, 20, 6600, 0, 2078000},
        {"level 59 to 60: rank 20", 59, 0, 19, 0, 0, 2000000, 0, 60, 0, 20, 6300 + 10000, 5, 1889000},
    };
    for (const Case& c : cases) {
        PlayerStats& s = Globals::playerStats;
        // Clears what the row does not set itself, such as the scoreMultiplier left by the row
        // before.
        s = PlayerStats{};
        s.level = c.level;
        s.experience = c.experience;
        s.rank = c.rank;
        // Both start equal, so one expected figure shows that an award reached the total and the
        // lifetime count alike.
        s.totalCoins = s.lifetimeCoins = c.coins;
        s.totalGems = s.lifetimeGems = c.gems;
        MissionGUIManager pass;
        pass.HandleLevelArithmetic(c.score, c.missions);
        EXPECT_EQ(s.level, c.levelAfter) << c.what;
        EXPECT_EQ(s.experience, c.expAfter) << c.what;
        EXPECT_EQ(s.rank, c.rankAfter) << c.what;
        EXPECT_EQ(s.scoreMultiplier, c.rankAfter + 10) << c.what;
        EXPECT_EQ(s.totalCoins, c.coinsAfter) << c.what;
        EXPECT_EQ(s.lifetimeCoins, c.coinsAfter) << c.what;
        EXPECT_EQ(s.totalGems, c.gemsAfter) << c.what;
        EXPECT_EQ(s.lifetimeGems, c.gemsAfter) << c.what;
        EXPECT_EQ(pass.expAnimateTo, c.animateTo) << c.what;
        EXPECT_EQ(pass.isLevelUp, c.levelAfter != c.level) << c.what;
        EXPECT_EQ(pass.isRankUp, c.rankAfter != c.rank) << c.what;
    }
    Globals::playerStats = PlayerStats{};
}

// Completed missions are replaced in slot order, each by the one after the highest active index.
TEST(ResultsReplacement, CompletedSlotsTakeTheNextInCatalogueOrder) {
    // The highest index counts even when its own slot is completed or comes first: 9, 4, 7 with
    // the last two done takes 10 and 11. After 215 a slot gets the placeholder 0, which still
    // counts as replaced.
    struct Case {
        std::array<int, 3> active;
        std::array<bool, 3> done;
        std::array<int, 3> after;
        int replaced;
    } cases[] = {
        {{1, 2, 3}, {false, false, false}, {1, 2, 3}, 0},
        {{5, 6, 7}, {true, false, false}, {8, 6, 7}, 1},
        {{5, 6, 7}, {true, true, false}, {8, 9, 7}, 2},
        {{5, 6, 7}, {true, true, true}, {8, 9, 10}, 3},
        {{9, 4, 7}, {false, true, true}, {9, 10, 11}, 2},
        {{214, 215, 213}, {false, true, false}, {214, 0, 213}, 1},
        {{0, 215, 0}, {false, false, false}, {0, 215, 0}, 0}, // the placeholder never completes
        {{213, 214, 215}, {true, true, true}, {0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        MissionManager missions;
        missions.BuildCatalogue();
        missions.activeMissionList.assign(c.active.begin(), c.active.end());
        for (int k = 0; k < 3; ++k) {
            Mission* m = missions.ActiveMission(k);
            if (c.done[k]) missions.Complete(*m);
        }
        MissionGUIManager pass;
        pass.missionManager = &missions;
        EXPECT_EQ(pass.ReplaceCompletedMissions(), c.replaced) << c.active[0];
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(missions.activeMissionList[k], c.after[k]) << c.active[0] << " slot " << k;
            EXPECT_EQ(pass.replacedSlots[k], c.done[k]);
            EXPECT_FALSE(missions.ActiveMission(k)->isCompleted) << "a fresh mission in slot " << k;
        }
    }
}
