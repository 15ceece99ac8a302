#pragma once
// A local stand-in for the game-services platform: the player's sign-in, leaderboards and
// achievements, and which of its own screens is open. It answers a sign-in as the real one may
// (see ServiceOutcome) and keeps in the profile folder what the real one keeps on its servers:
// the posted scores ("games-scores.txt") and the unlocked achievements with their dates
// ("games-achievements.txt"). Lines it cannot read are skipped; the damaged file is kept aside
// before the next write, so nothing readable is lost.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/GameServicesScreen.h"
#include "engine/services/LeaderboardEntry.h"
#include "engine/services/ServiceOutcome.h"

namespace engine {

class GameServicesStandIn {
  public:
    static constexpr float kSignInSeconds = 0.5f; // the account sheet's answer
    static constexpr float kLateSeconds = 3.0f;   // extra wait of a late answer
    static constexpr size_t kKeptScores = 100;    // best scores kept per leaderboard
    static constexpr const char* kScoresFile = "games-scores.txt";
    static constexpr const char* kAchievementsFile = "games-achievements.txt";

    using SignInDone = std::function<void(bool success)>;

    // Reads the records in `folder` (empty: records in memory only). Signed out, no screen open.
    void Open(const std::string& folder);
    void Close();

    // Starts a sign-in; `done` is called from a later Update. False (nothing started) while
    // one is running.
    bool Authenticate(SignInDone done);
    void SignOut();
    bool IsSignedIn() const { return signedIn; }
    bool IsSigningIn() const { return signingIn; }
    void Update(float realDeltaTime);

    // Both need a signed-in player. False when not signed in, for an id the platform cannot
    // take, or when the record could not be written (the score or unlock then stays in memory
    // for this process only).
    bool SubmitScore(const std::string& leaderboardId, long long score, const std::string& tag);
    bool UnlockAchievement(const std::string& achievementId);

    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievements();
    void CloseScreen();
    GameServicesScreen Screen() const { return screen; }
    const std::string& ShownLeaderboard() const { return shownLeaderboard; }

    // The best `count` scores, highest first (an earlier post first among equals).
    std::vector<LeaderboardEntry> TopScores(const std::string& leaderboardId, size_t count) const;
    // When the achievement was unlocked (seconds since the epoch, UTC), if it is.
    std::optional<int64_t> UnlockedAt(const std::string& achievementId) const;
    // Scores accepted since Open, for tests and the run summary.
    int SubmittedCount() const { return submitted; }

  private:
    struct ScoreRecord {
        std::string leaderboardId;
        LeaderboardEntry entry;
    };
    struct UnlockRecord {
        std::string achievementId;
        int64_t unlockedAt = 0;
    };

    static bool IsSafeWord(const std::string& text);
    static int64_t NowUtc();
    void LoadScores();
    void LoadUnlocks();
    bool SaveScores();
    bool SaveUnlocks();
    bool Save(const char* file, const std::string& text, bool& damaged);
    void FinishSignIn();
    std::string PathOf(const char* file) const;

    std::string folder;
    std::vector<ScoreRecord> scores;
    std::vector<UnlockRecord> unlocks;
    bool scoresDamaged = false, unlocksDamaged = false;
    bool signedIn = false, signingIn = false;
    ServiceOutcome outcome = ServiceOutcome::Success;
    float timer = 0;
    SignInDone signInDone;
    GameServicesScreen screen = GameServicesScreen::None;
    std::string shownLeaderboard;
    int submitted = 0;
};

} // namespace engine
