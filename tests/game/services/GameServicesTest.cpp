#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/services/GameServicesStandIn.h"
#include "engine/services/ServiceStandIns.h"
#include "game/core/Globals.h"
#include "game/core/PlayerStats.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameAchievements.h"
#include "game/services/NxGameServicesManager.h"
#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

using engine::GameServicesScreen;
using engine::GameServicesStandIn;
using engine::ServiceOutcome;
using engine::ServiceStandIns;
using game::GPGSIds;
using game::Globals;
using game::NxGameServicesManager;
using game::PlayerStats;

namespace {

using Services = NxGameServicesManager;

// A launch of the game's services on `folder`, signed in with a platform that says yes.
void SignedIn(const std::string& folder) {
    engine::Application::userDataFolder = folder;
    Services::ResetClassState();
    Services::Init();
    Services::AuthenticateGooglePlay();
    Services::Update(GameServicesStandIn::kSignInSeconds);
    ASSERT_TRUE(Services::IsGameServiceAvailable());
}

// The name keys of the achievements unlocked, in reporting order.
std::vector<std::string> Unlocked() {
    std::vector<std::string> keys;
    for (const game::GameAchievement& a : game::GameAchievements::All())
        if (Services::Platform().UnlockedAt(std::string(a.id))) keys.emplace_back(a.nameKey);
    return keys;
}

enum class Counter { Score, Coins, Gems, Revives, Bosses };

// The thresholds as the game's rules give them, written apart from the game's table.
struct Threshold {
    const char* key;
    std::string_view id;
    Counter counter;
    int value;
};
const Threshold kThresholds[] = {
    {"achievement_score_2k", GPGSIds::achievement_score_2k, Counter::Score, 2000},
    {"achievement_score_5k", GPGSIds::achievement_score_5k, Counter::Score, 5000},
    {"achievement_score_10k", GPGSIds::achievement_score_10k, Counter::Score, 10000},
    {"achievement_score_25k", GPGSIds::achievement_score_25k, Counter::Score, 25000},
    {"achievement_score_50k", GPGSIds::achievement_score_50k, Counter::Score, 50000},
    {"achievement_score_100k", GPGSIds::achievement_score_100k, Counter::Score, 100000},
    {"achievement_score_250k", GPGSIds::achievement_score_250k, Counter::Score, 250000},
    {"achievement_score_500k", GPGSIds::achievement_score_500k, Counter::Score, 500000},
    {"achievement_score_1m", GPGSIds::achievement_score_1m, Counter::Score, 1000000},
    {"achievement_score_5m", GPGSIds::achievement_score_5m, Counter::Score, 5000000},
    {"achievement_coin_collector", GPGSIds::achievement_coin_collector, Counter::Coins, 500},
    {"achievement_coin_holder", GPGSIds::achievement_coin_holder, Counter::Coins, 5000},
    {"achievement_rich_pilot", GPGSIds::achievement_rich_pilot, Counter::Coins, 75000},
    {"achievement_novice_miner", GPGSIds::achievement_novice_miner, Counter::Gems, 5},
    {"achievement_senior_miner", GPGSIds::achievement_senior_miner, Counter::Gems, 75},
    {"achievement_treasure_hunter", GPGSIds::achievement_treasure_hunter, Counter::Gems, 1250},
    {"achievement_resurrector", GPGSIds::achievement_resurrector, Counter::Revives, 3},
    {"achievement_life_saver", GPGSIds::achievement_life_saver, Counter::Revives, 40},
    {"achievement_angel_wings", GPGSIds::achievement_angel_wings, Counter::Revives, 750},
    {"achievement_boss_killer", GPGSIds::achievement_boss_killer, Counter::Bosses, 3},
    {"achievement_boss_hunter", GPGSIds::achievement_boss_hunter, Counter::Bosses, 100},
    {"achievement_killing_machine", GPGSIds::achievement_killing_machine, Counter::Bosses, 1000},
};

// Posts a finished run in which only `counter` stands at `value` (every other figure at 0).
void PostRunWith(Counter counter, int value) {
    Globals::playerStats = {};
    PlayerStats& s = Globals::playerStats;
    int score = 0;
    switch (counter) {
    case Counter::Score: score = value; break;
    case Counter::Coins: s.lifetimeCoins = value; break;
    case Counter::Gems: s.lifetimeGems = value; break;
    case Counter::Revives: s.lifetimeResurrected = value; break;
    case Counter::Bosses: s.lifetimeKilledBossCount = value; break;
    }
    Services::PostScore(score);
    Services::PostAchievement(score);
}

// Each achievement unlocks at its threshold and not one below it, and only with the achievements
// of the same counter whose thresholds are lower; the ids are reported in the rules' order.
TEST(GameServices, EachAchievementUnlocksAtItsThreshold) {
    ASSERT_EQ(std::size(kThresholds), static_cast<size_t>(game::GameAchievements::kCount));
    for (size_t i = 0; i < std::size(kThresholds); ++i) {
        const Threshold& t = kThresholds[i];
        SCOPED_TRACE(t.key);
        EXPECT_EQ(game::GameAchievements::All()[i].id, t.id);
        std::vector<std::string> below, at;
        for (const Threshold& other : kThresholds) {
            if (other.counter != t.counter) continue;
            if (other.value < t.value) below.push_back(other.key);
            if (other.value <= t.value) at.push_back(other.key);
        }
        testsupport::TempFolder folder("game-services");
        SignedIn(folder.Path());
        PostRunWith(t.counter, t.value - 1);
        EXPECT_EQ(Unlocked(), below);
        PostRunWith(t.counter, t.value);
        EXPECT_EQ(Unlocked(), at);
    }
}

TEST(GameServices, ScoreStepsFromOneRun) {
    struct Case {
        int score;
        std::vector<std::string> unlocked;
    } cases[] = {
        {1999, {}},
        {24999, {"achievement_score_2k", "achievement_score_5k", "achievement_score_10k"}},
        {25000, {"achievement_score_2k", "achievement_score_5k", "achievement_score_10k", "achievement_score_25k"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        testsupport::TempFolder folder("game-services");
        SignedIn(folder.Path());
        PostRunWith(Counter::Score, c.score);
        EXPECT_EQ(Unlocked(), c.unlocked);
        const auto top = Services::Platform().TopScores(std::string(GPGSIds::leaderboard_top_scores), 10);
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(top[0].score, c.score);
    }
}

// Counters that moved outside a reported run (a store pack, a best run played signed out) are
// reported as the achievements screen opens, so no tile shows a full bar while locked.
TEST(GameServices, OpeningTheListReportsWhatTheCountersReached) {
    testsupport::TempFolder folder("game-services");
    SignedIn(folder.Path());
    Globals::playerStats = {};
    Globals::playerStats.lifetimeCoins = 20000;
    Globals::playerStats.localMaxScore = 5000;
    EXPECT_TRUE(Unlocked().empty());
    Services::ShowAchievements();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"achievement_score_2k", "achievement_score_5k",
                                                    "achievement_coin_collector", "achievement_coin_holder"}));
    EXPECT_EQ(Services::Platform().Screen(), GameServicesScreen::Achievements);
    EXPECT_EQ(Services::Platform().SubmittedCount(), 0); // the leaderboard keeps runs only
}

// Signed out, nothing reaches the platform and its achievements screen stays shut; the
// leaderboard's screen opens without a sign-in (it says the player is signed out).
TEST(GameServices, SignedOutReportsNothing) {
    testsupport::TempFolder folder("game-services");
    engine::Application::userDataFolder = folder.Path();
    Services::Init();
    Globals::playerStats.lifetimeCoins = 100000;
    Services::PostScore(5000000);
    Services::PostAchievement(5000000);
    EXPECT_TRUE(Unlocked().empty());
    EXPECT_EQ(Services::Platform().SubmittedCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File(GameServicesStandIn::kScoresFile)));
    Services::ShowAchievements();
    EXPECT_EQ(Services::Platform().Screen(), GameServicesScreen::None);
    Services::ShowLeaderboards();
    EXPECT_EQ(Services::Platform().Screen(), GameServicesScreen::Leaderboard);
}

// Every outcome of the platform's sign-in: which event is raised and when, and whether the
// player is signed in. A second request while one runs changes nothing and raises nothing.
TEST(GameServices, SignInOutcomes) {
    struct Case {
        ServiceOutcome outcome;
        float answeredAfter; // seconds of real time; < 0: never
        bool signedIn;
    } cases[] = {
        {ServiceOutcome::Success, GameServicesStandIn::kSignInSeconds, true},
        {ServiceOutcome::Late, GameServicesStandIn::kSignInSeconds + GameServicesStandIn::kLateSeconds, true},
        {ServiceOutcome::Cancel, GameServicesStandIn::kSignInSeconds, false},
        {ServiceOutcome::Fail, GameServicesStandIn::kSignInSeconds, false},
        {ServiceOutcome::Uninitialised, 0, false},
        {ServiceOutcome::Pending, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ServiceOutcomeName(c.outcome));
        Services::ResetClassState();
        ServiceStandIns::SetOutcome(ServiceStandIns::kGameServices, c.outcome);
        int successes = 0, failures = 0;
        Services::gpgsAuthSuccess.Add([&] { ++successes; });
        Services::gpgsAuthFail.Add([&] { ++failures; });
        Services::AuthenticateGooglePlay();
        EXPECT_TRUE(Services::Authenticating());
        Services::AuthenticateGooglePlay(); // ignored: one is running
        if (c.answeredAfter > 0) {
            Services::Update(c.answeredAfter - 0.05f);
            EXPECT_TRUE(Services::Authenticating());
            EXPECT_EQ(successes + failures, 0);
        }
        for (int i = 0; i < 600; ++i) Services::Update(1.0f / 60); // ten seconds more
        const bool answered = c.answeredAfter >= 0;
        EXPECT_EQ(Services::Authenticating(), !answered);
        EXPECT_EQ(Services::IsGameServiceAvailable(), c.signedIn);
        EXPECT_EQ(successes, answered && c.signedIn ? 1 : 0);
        EXPECT_EQ(failures, answered && !c.signedIn ? 1 : 0);
        if (!c.signedIn) continue;
        Services::AuthenticateGooglePlay(); // ignored: already signed in
        Services::Update(GameServicesStandIn::kLateSeconds * 2);
        EXPECT_EQ(successes, 1);
        Services::SignOutGooglePlay();
        EXPECT_FALSE(Services::IsGameServiceAvailable());
    }
}

TEST(GameServices, SignInWithNoHandlerOnlyEnds) {
    Services::ResetClassState();
    int raised = 0;
    Services::gpgsAuthSuccess.Add([&] { ++raised; });
    Services::ClearAllEvents();
    Services::AuthenticateGooglePlay();
    Services::Update(GameServicesStandIn::kSignInSeconds);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Services::Authenticating());
    EXPECT_TRUE(Services::IsGameServiceAvailable());
}

// What the platform keeps lives in the profile folder: a new launch reads back the scores and the
// unlocks with their dates, a repeated unlock keeps its first date, and the best 100 scores stay.
TEST(GameServices, RecordsSurviveALaunch) {
    testsupport::TempFolder folder("game-services");
    const std::string board(GPGSIds::leaderboard_top_scores), coins(GPGSIds::achievement_coin_collector);
    GameServicesStandIn& p = Services::Platform();
    SignedIn(folder.Path());
    for (int i = 1; i <= 105; ++i) ASSERT_TRUE(p.SubmitScore(board, i * 10, std::to_string(i % 15)));
    ASSERT_TRUE(p.UnlockAchievement(coins));
    const auto firstUnlock = p.UnlockedAt(coins);
    SignedIn(folder.Path());
    EXPECT_EQ(p.UnlockedAt(coins), firstUnlock);
    EXPECT_TRUE(p.UnlockAchievement(coins));
    EXPECT_EQ(p.UnlockedAt(coins), firstUnlock);
    const auto top = p.TopScores(board, 1000);
    ASSERT_EQ(top.size(), GameServicesStandIn::kKeptScores);
    EXPECT_EQ(top.front().score, 1050);
    EXPECT_EQ(top.front().tag, "0");
    EXPECT_EQ(top.back().score, 60);
    EXPECT_FALSE(p.UnlockedAt(std::string(GPGSIds::achievement_rich_pilot)));
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> DamagedCopies(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(e.path().filename().string());
    return names;
}

// A damaged record file: its readable lines are loaded, the rest skipped, and the next write keeps
// the damaged file aside before it writes a clean one, so nothing that was there is lost.
TEST(GameServices, DamagedRecordsKeepWhatCanBeRead) {
    testsupport::TempFolder folder("game-services");
    const std::string board(GPGSIds::leaderboard_top_scores);
    const std::string good = board + "\t4200\t1798000000\t3\n";
    WriteFile(folder.File(GameServicesStandIn::kScoresFile),
              good + "garbage line\n" + board + "\tlots\t1\t0\n" + board + "\t10\t1\t../../etc\n\x01\xff\n");
    WriteFile(folder.File(GameServicesStandIn::kAchievementsFile),
              std::string(GPGSIds::achievement_score_2k) + "\t1798000000\n" + "half-written\t");
    SignedIn(folder.Path());
    GameServicesStandIn& p = Services::Platform();
    auto top = p.TopScores(board, 10);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].score, 4200);
    EXPECT_EQ(p.UnlockedAt(std::string(GPGSIds::achievement_score_2k)), 1798000000);
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty()); // nothing written yet
    ASSERT_TRUE(p.SubmitScore(board, 100, "1"));
    ASSERT_TRUE(p.UnlockAchievement(std::string(GPGSIds::achievement_score_5k)));
    EXPECT_EQ(DamagedCopies(folder.Path()).size(), 2u);
    SignedIn(folder.Path());
    EXPECT_EQ(p.TopScores(board, 10).size(), 2u);
    EXPECT_TRUE(p.UnlockedAt(std::string(GPGSIds::achievement_score_2k)));
    EXPECT_TRUE(p.UnlockedAt(std::string(GPGSIds::achievement_score_5k)));
}

// Files that are not files, writes that cannot happen and ids that could forge a line: never a
// crash, never a write reported as done.
TEST(GameServices, UnsafeInputAndFailedWrites) {
    testsupport::TempFolder folder("game-services");
    const std::string board(GPGSIds::leaderboard_top_scores);
    std::filesystem::create_directory(folder.File(GameServicesStandIn::kScoresFile));
    SignedIn(folder.Path());
    GameServicesStandIn& p = Services::Platform();
    EXPECT_TRUE(p.TopScores(board, 10).empty());
    EXPECT_TRUE(p.SubmitScore(board, 5, "0")); // the folder in the way is kept aside first
    EXPECT_FALSE(p.SubmitScore("bad\tid", 5, "0"));
    EXPECT_FALSE(p.SubmitScore(board, 5, "0\nforged"));
    EXPECT_FALSE(p.UnlockAchievement("a\nb"));
    EXPECT_EQ(p.TopScores(board, 10).size(), 1u);

    // The profile folder is a plain file: nothing can be written there.
    const std::string notAFolder = folder.File("plain");
    WriteFile(notAFolder, "x");
    SignedIn(notAFolder);
    EXPECT_FALSE(p.SubmitScore(board, 7, "0"));
    EXPECT_FALSE(p.UnlockAchievement(std::string(GPGSIds::achievement_score_2k)));
    EXPECT_EQ(p.TopScores(board, 10).size(), 1u); // held for this launch
}

// The bot flies ten minutes signed in: every finished run posts its score once.
TEST(GameServices, EveryFinishedRunPostsOnce) {
    testsupport::TempFolder profile("game-services-bot");
    testsupport::ProcessRun r = testsupport::RunCommand(
        std::string(HEDGEHOP_GAME_EXE) + " --headless --bot --frames 36000 --seed 7 --service games=success --profile " +
        testsupport::ShellQuoted(profile.Path()) + " 2>/dev/null");
    ASSERT_EQ(r.status, 0);
    nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    const int gameOvers = j["gameOvers"];
    ASSERT_GT(gameOvers, 1);
    EXPECT_EQ(j["games"]["scoresPosted"], gameOvers);
    std::ifstream scores(profile.File(GameServicesStandIn::kScoresFile));
    int lines = 0;
    for (std::string line; std::getline(scores, line);) ++lines;
    EXPECT_EQ(lines, gameOvers);
    EXPECT_FALSE(j["games"]["unlocked"].empty());
}

} // namespace
