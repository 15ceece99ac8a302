#include "game/services/NxGameServicesManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/Globals.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameAchievements.h"

namespace game {

NxGameServicesManager::GPGSAuthenticateSuccessHandler NxGameServicesManager::gpgsAuthSuccess;
NxGameServicesManager::GPGSAuthenticateFailHandler NxGameServicesManager::gpgsAuthFail;
bool NxGameServicesManager::mAuthenticating = false;
bool NxGameServicesManager::initialized = false;
engine::GameServicesStandIn NxGameServicesManager::platform;

void NxGameServicesManager::Init() {
    if (initialized) return;
    initialized = true;
    platform.Open(engine::Application::userDataFolder);
}

void NxGameServicesManager::ResetClassState() {
    ClearAllEvents();
    mAuthenticating = false;
    initialized = false;
    platform.Close();
}

void NxGameServicesManager::Update(float realDeltaTime) { platform.Update(realDeltaTime); }

void NxGameServicesManager::AuthenticateGooglePlay() {
    engine::Log::Info("Authenticating GPGS..");
    if (IsGameServiceAvailable() || mAuthenticating) {
        engine::Log::Warning("Ignoring repeated call to Authenticate().");
        return;
    }
    Init();
    mAuthenticating = platform.Authenticate(&NxGameServicesManager::OnSignInDone);
}

void NxGameServicesManager::OnSignInDone(bool success) {
    mAuthenticating = false;
    if (success) {
        if (!gpgsAuthSuccess.Empty()) gpgsAuthSuccess.Raise();
    } else if (!gpgsAuthFail.Empty()) {
        gpgsAuthFail.Raise();
    }
}

// The platform has no sign-out of its own here; the stand-in's session ends so the menu's
// sign-out button does what it says.
void NxGameServicesManager::SignOutGooglePlay() { platform.SignOut(); }

bool NxGameServicesManager::IsGameServiceAvailable() { return platform.IsSignedIn(); }

void NxGameServicesManager::PostScore(int score) {
    if (!IsGameServiceAvailable()) return;
    const std::string tag = std::to_string(Globals::selectedPlane.index);
    platform.SubmitScore(std::string(GPGSIds::leaderboard_top_scores), score, tag);
}

void NxGameServicesManager::PostAchievement(int score) {
    if (!IsGameServiceAvailable()) return;
    const PlayerStats& stats = Globals::playerStats;
    bool ladder = true; // a score achievement is tested only while the one below it holds
    for (const GameAchievement& a : GameAchievements::All()) {
        if (a.counter == AchievementCounter::RunScore) {
            ladder = ladder && GameAchievements::Holds(a, score, stats);
            if (ladder) UnlockAchievement(std::string(a.id));
        } else if (GameAchievements::Holds(a, score, stats)) {
            UnlockAchievement(std::string(a.id));
        }
    }
}

void NxGameServicesManager::UnlockAchievement(const std::string& achId) {
    if (IsGameServiceAvailable()) platform.UnlockAchievement(achId);
}

// What the counters reached since the last reported run (a store pack, a run played signed out)
// is reported first, so the list never shows a full bar on a locked achievement.
void NxGameServicesManager::ShowAchievements() {
    if (!IsGameServiceAvailable()) return;
    PostAchievement(Globals::playerStats.localMaxScore);
    platform.ShowAchievements();
}

void NxGameServicesManager::ShowLeaderboards() {
    platform.ShowLeaderboard(std::string(GPGSIds::leaderboard_top_scores));
}

void NxGameServicesManager::ClearAllEvents() {
    gpgsAuthSuccess.Clear();
    gpgsAuthFail.Clear();
}

} // namespace game
