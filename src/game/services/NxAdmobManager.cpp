#include "game/services/NxAdmobManager.h"

#include "config/BuildConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/menu/MenuGlobals.h"

namespace game {

namespace ads = buildconfig::ads;

// The network's answers, turned into the wrapper's reactions.
class NxAdmobManager::Listener : public engine::AdListener {
  public:
    void OnAdsInitialized() override {
        // First loads as soon as the network is up: the video, then the interstitial.
        RequestVideoAd();
        RequestInterstitial();
    }
    void OnAdLoaded(engine::AdKind kind) override {
        switch (kind) {
        case engine::AdKind::Banner: HandleOnBannerLoaded(); break;
        case engine::AdKind::Interstitial: Log("Interstitial ad loaded."); break;
        case engine::AdKind::Rewarded: Log("Rewarded ad loaded."); break;
        }
    }
    void OnAdLoadFailed(engine::AdKind kind, const std::string& message) override {
        const char* name = kind == engine::AdKind::Rewarded      ? "Rewarded"
                           : kind == engine::AdKind::Interstitial ? "Interstitial"
                                                                  : "Banner";
        Log(std::string(name) + (message.empty() ? " ad failed to load." : " ad failed to load with error: " + message));
        // Only the video is retried after a failed load. If the retry fails it lands here again,
        // so attempts go on every 0.6 seconds or so until one loads.
        if (kind == engine::AdKind::Rewarded) WaitAndRequestVideo(kVideoRetrySeconds);
    }
    void OnAdOpened(engine::AdKind kind) override {
        if (kind == engine::AdKind::Interstitial) {
            Log("Interstitial ad opening.");
            ++tally.interstitialsShown;
        } else {
            Log("Rewarded ad opening.");
            ++tally.videosShown;
        }
    }
    void OnAdEnded(engine::AdKind kind, engine::AdEnd end) override {
        // No reload is started for an interstitial here, because ShowInterstitial set that timer
        // when it was called.
        if (kind == engine::AdKind::Interstitial) {
            Log(end == engine::AdEnd::ShowFailed ? "Interstitial ad failed to show with error: not shown"
                                                 : "Interstitial ad closed.");
            return;
        }
        OnVideoEnded(end);
    }
};

NxAdmobManager::AdmobAdCompleteHandler NxAdmobManager::adCompleted;
NxAdmobManager::AdmobAdCompleteHandler NxAdmobManager::adNotCompleted;
bool NxAdmobManager::isBannerForMenu = false;
std::string NxAdmobManager::bannerId;
std::string NxAdmobManager::interstitialId;
std::string NxAdmobManager::rewardedId;
engine::Component* NxAdmobManager::surrogateMonobehaviour = nullptr;
AdTally NxAdmobManager::tally;
bool NxAdmobManager::initialized = false;
bool NxAdmobManager::videoShowing = false;
bool NxAdmobManager::videoFailPending = false;
// A negative timer is idle; zero or more is time left.
float NxAdmobManager::cacheTimer = -1;
float NxAdmobManager::videoTimer = -1;

engine::AdStandIn& NxAdmobManager::StandIn() {
    static engine::AdStandIn standIn;
    return standIn;
}

void NxAdmobManager::Log(std::string_view text) { engine::Log::Info(text); }

void NxAdmobManager::Init(engine::Component* host) {
    // The host is replaced even when the rest is skipped, so a later Init can hand over a new one
    // without starting the network twice.
    surrogateMonobehaviour = host;
    if (Globals::isCriticallyLowDevice || initialized) return;
    initialized = true;
    bannerId = std::string(ads::bannerId);
    interstitialId = std::string(ads::interstitialId);
    rewardedId = std::string(ads::rewardedId);
    static Listener listener;
    StandIn().Initialize(&listener);
}

void NxAdmobManager::ResetClassState() {
    // The network is shut down before the handlers and flags are cleared. With initialized false
    // again, the next Init starts from scratch and sets the ad ids anew.
    StandIn().Shutdown();
    adCompleted.Clear();
    adNotCompleted.Clear();
    isBannerForMenu = false;
    surrogateMonobehaviour = nullptr;
    tally = {};
    initialized = videoShowing = videoFailPending = false;
    cacheTimer = videoTimer = -1;
}

void NxAdmobManager::Update(float dt) {
    StandIn().Update(dt);
    StepTimers(dt);
    if (videoFailPending) {
        // Cleared before the event goes out, so a handler that asks for another video can leave a
        // new failure pending for the next frame.
        videoFailPending = false;
        OnVideoEnded(engine::AdEnd::ShowFailed);
    }
}

void NxAdmobManager::StepTimers(float dt) {
    // Fires once, on the frame the timer passes below zero, and stays idle after that. From 1.2
    // with frames of 0.5 it runs 0.7, 0.2, -0.3 and requests on the third.
    if (cacheTimer >= 0 && (cacheTimer -= dt) < 0) RequestInterstitial();
    if (videoTimer >= 0 && (videoTimer -= dt) < 0 && !IsVideoAvailable()) RequestVideoAd();
}

void NxAdmobManager::WaitAndCacheInterstitial() { cacheTimer = kCacheAfterShowSeconds; }

// There is one video timer, so a new wait replaces the one still running.
void NxAdmobManager::WaitAndRequestVideo(float waitTime) { videoTimer = waitTime; }

bool NxAdmobManager::IsShowingAd() { return StandIn().IsBusy(); }

// --- interstitial ---

void NxAdmobManager::RequestInterstitial() {
    // Does nothing while one is already loaded, so repeated calls do not load a second.
    if (Globals::playerStats.hasPermanentRemoveAds || HasCachedInsterstitial()) return;
    StandIn().Load(engine::AdKind::Interstitial, interstitialId);
}

bool NxAdmobManager::HasCachedInsterstitial() {
    return !Globals::playerStats.hasPermanentRemoveAds && StandIn().IsLoaded(engine::AdKind::Interstitial);
}

void NxAdmobManager::ShowInterstitial() {
    if (Globals::playerStats.hasPermanentRemoveAds) return;
    if (HasCachedInsterstitial()) StandIn().Show(engine::AdKind::Interstitial);
    // Started even when nothing was loaded to show, so a missing interstitial is requested again
    // after the wait.
    WaitAndCacheInterstitial();
}

// --- banner ---

void NxAdmobManager::ShowTopBanner(bool isMenu) {
    // With a limit of 2, play counts 0 to 2 show no banner and 3 is the first that does.
    if (Globals::isCriticallyLowDevice || Globals::playerStats.hasPermanentRemoveAds ||
        Globals::playerStats.lifetimePlayCount <= kBannerAfterRuns)
        return;
    // The old banner goes first, so a change between menu and other use does not leave two.
    StandIn().Discard(engine::AdKind::Banner);
    isBannerForMenu = isMenu;
    StandIn().Load(engine::AdKind::Banner, bannerId);
}

void NxAdmobManager::HideBanner() {
    if (Globals::isCriticallyLowDevice) return;
    StandIn().Discard(engine::AdKind::Banner);
}

void NxAdmobManager::HandleOnBannerLoaded() {
    // The conditions are tested again on arrival because the load takes time and the player may
    // have moved on. A menu banner stays only in menuScene with the main menu open; one asked for
    // elsewhere needs only the play count.
    bool hide = Globals::playerStats.lifetimePlayCount <= kBannerAfterRuns;
    if (!hide && isBannerForMenu) {
        engine::World* world = engine::World::Current();
        const bool inMenu = world && world->ActiveSceneName() == "menuScene";
        hide = !inMenu || MenuGlobals::menuState != MenuState::MainMenu;
    }
    // A late banner never covers the garage, the difficulty menu or a run.
    if (hide) {
        HideBanner();
        return;
    }
    ++tally.bannersShown;
}

void NxAdmobManager::ClearAllEvents() {
    adCompleted.Clear();
    adNotCompleted.Clear();
}

// --- rewarded video ---

void NxAdmobManager::RequestVideoAd() {
    if (Globals::isCriticallyLowDevice) return;
    StandIn().Load(engine::AdKind::Rewarded, rewardedId);
}

bool NxAdmobManager::IsVideoAvailable() { return StandIn().IsLoaded(engine::AdKind::Rewarded); }

void NxAdmobManager::DisplayVideo() {
    if (videoShowing) return; // one video at a time; the one up will end
    // Set before the show is tried, because OnVideoEnded ignores an end that comes while it is
    // false.
    videoShowing = true;
    // The failure is left for Update instead of being raised here, so the caller is done with its
    // own setup before adNotCompleted reaches it.
    if (!IsVideoAvailable() || !StandIn().Show(engine::AdKind::Rewarded)) videoFailPending = true;
}

int NxAdmobManager::add_adCompleted(AdmobAdCompleteHandler::Handler handler) { return adCompleted.Add(std::move(handler)); }

void NxAdmobManager::remove_adCompleted(int token) { adCompleted.Remove(token); }

void NxAdmobManager::OnVideoEnded(engine::AdEnd end) {
    // A second end for the same video stops here, so its handlers run once.
    if (!videoShowing) return;
    // Lowered before the handlers run, so one of them may call DisplayVideo again at once.
    videoShowing = false;
    switch (end) {
    case engine::AdEnd::Completed:
        Log("Rewarded ad closed.");
        ++tally.videosRewarded;
        WaitAndRequestVideo(kVideoReloadSeconds);
        adCompleted.Raise();
        // Returns instead of breaking, because the code after the switch raises adNotCompleted.
        return;
    case engine::AdEnd::ClosedEarly:
    case engine::AdEnd::Skipped: 
        Log(end == engine::AdEnd::Skipped ? "Rewarded ad skipped." : "Rewarded ad closed.");
        WaitAndRequestVideo(kVideoReloadSeconds);
        break;
    case engine::AdEnd::ShowFailed:
        Log("Rewarded ad failed to show with error: no video ready");
        WaitAndRequestVideo(kVideoRetrySeconds);
        break;
    }
    adNotCompleted.Raise();
}

} // namespace game
