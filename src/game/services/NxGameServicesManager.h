#pragma once
// The game's side of the game-services platform: the player's sign-in with its two events, the
// score of every finished run on one leaderboard, the achievements earned by the run's score and
// the lifetime counters, and the platform's own leaderboard and achievements screens. All static:
// the platform's state belongs to the platform and is read again at every call.
#include <string>

#include "engine/services/GameServicesStandIn.h"
#include "game/services/ServiceEvent.h"

namespace game {

class NxGameServicesManager {
  public:
    using GPGSAuthenticateSuccessHandler = ServiceEvent<>;
    using GPGSAuthenticateFailHandler = ServiceEvent<>;

    static GPGSAuthenticateSuccessHandler gpgsAuthSuccess;
    static GPGSAuthenticateFailHandler gpgsAuthFail;

    static bool Authenticating() { return mAuthenticating; }

    // Opens the platform's records in the profile folder (once per process).
    static void Init();
    static void AuthenticateGameCenter() {}
    static void AuthenticateGooglePlay();
    static void SignOutGooglePlay();
    static bool IsGameServiceAvailable();
    // The finished run's score, tagged with the plane it was flown with.
    static void PostScore(int score);
    static void PostAchievement(int score);
    static void UnlockAchievement(const std::string& achId);
    static void ShowAchievements();
    static void ShowLeaderboards();
    static void ClearAllEvents();

    // Lets the platform answer (its sign-in sheet runs on real time).
    static void Update(float realDeltaTime);
    static engine::GameServicesStandIn& Platform() { return platform; }
    // Back to the launch state (a new process); the records stay in their files.
    static void ResetClassState();

  private:
    static void OnSignInDone(bool success);

    static bool mAuthenticating;
    static bool initialized;
    static engine::GameServicesStandIn platform;
};

} // namespace game
