#pragma once
// The game's side of the advertising network: one top banner, one interstitial kept loaded and
// reloaded after each showing, and the rewarded video, loaded again after every use and retried
// while loads fail. Class-wide only; its timed waits run from the host handed to Init, which
// calls Update every frame. Nothing is loaded or shown on a critically low device, and no banner
// or interstitial once the player owns remove-ads.
#include <string>

#include "engine/services/AdListener.h"
#include "engine/services/AdStandIn.h"
#include "game/services/AdTally.h"
#include "game/services/ServiceEvent.h"

namespace engine {
class Component;
} // namespace engine

namespace game {

class NxAdmobManager {
  public:
    using AdmobAdCompleteHandler = ServiceEvent<>;

    static constexpr float kCacheAfterShowSeconds = 1.2f; // reload after an interstitial
    static constexpr float kVideoRetrySeconds = 0.6f;     // after a failed load or show
    static constexpr float kVideoReloadSeconds = 0.1f;    // after a video closed
    static constexpr int kBannerAfterRuns = 2;            // banners wait for the third finished run

    // A rewarded video earned its reward.
    static AdmobAdCompleteHandler adCompleted;
    // A rewarded video ended without its reward: closed early, skipped, or failed to show (also
    // a show asked for with no video loaded). With adCompleted, every video asked for ends once.
    static AdmobAdCompleteHandler adNotCompleted;
    static bool isBannerForMenu;
    static std::string bannerId;
    static std::string interstitialId;
    static std::string rewardedId;
    static engine::Component* surrogateMonobehaviour;

    static void Init(engine::Component* host);
    static void RequestInterstitial();
    static bool HasCachedInsterstitial();
    static void ShowInterstitial();
    static void ShowTopBanner(bool isMenu);
    static void HideBanner();
    static void HandleOnBannerLoaded();
    static void ClearAllEvents();

    static void RequestVideoAd();
    static bool IsVideoAvailable();
    // Shows the loaded video. Without one, the video ends unrewarded on the next frame, so a
    // screen waiting for it never waits for ever.
    static void DisplayVideo();
    static int add_adCompleted(AdmobAdCompleteHandler::Handler handler);
    static void remove_adCompleted(int token);

    // The host's frame: the network's answers and the timed waits, in real time.
    static void Update(float realDeltaTime);
    // A full-screen ad is over the game; the game's own back key and pause leave it alone.
    static bool IsShowingAd();
    static engine::AdStandIn& StandIn();
    static const AdTally& Tally() { return tally; }
    // Back to the launch state (a new process).
    static void ResetClassState();

  private:
    class Listener;
    static void Log(std::string_view text);
    static void WaitAndCacheInterstitial();
    static void WaitAndRequestVideo(float waitTime);
    static void OnVideoEnded(engine::AdEnd end);
    static void StepTimers(float dt);

    static AdTally tally;
    static bool initialized;
    static bool videoShowing;
    static bool videoFailPending;
    static float cacheTimer;
    static float videoTimer;
};

} // namespace game
