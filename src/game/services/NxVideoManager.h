#pragma once
// What the game's screens use for rewarded videos. Every video asked for ends with one
// videoCompleted event; HasWatchedCompletely then says whether it earned its reward (watched
// to the end) or not (closed early, skipped, failed to show). Each listener acts only when
// Globals::videoAdLocation names its own screen.
#include "game/services/ServiceEvent.h"

namespace game {

class NxVideoManager {
  public:
    using VideoCompleteHandler = ServiceEvent<>;
    using VideoStartHandler = ServiceEvent<>;

    static VideoCompleteHandler videoCompleted;
    static VideoStartHandler videoStarted;

    static void Init();
    static bool IsAdAvailable();
    static void DisplayAd();
    // Whether the video that ended last earned its reward.
    static bool HasWatchedCompletely() { return watchedCompletely; }
    static void OnVideoCompleted();
    static void OnVideoNotCompleted();
    static void ClearAllEvents() {}
    static int add_videoCompleted(VideoCompleteHandler::Handler handler) { return videoCompleted.Add(std::move(handler)); }
    static void remove_videoCompleted(int token) { videoCompleted.Remove(token); }
    static int add_videoStarted(VideoStartHandler::Handler handler) { return videoStarted.Add(std::move(handler)); }
    static void remove_videoStarted(int token) { videoStarted.Remove(token); }
    // Back to the launch state (a new process); the ad wrapper's events are cleared apart.
    static void ResetClassState();

  private:
    static bool initialized;
    static bool watchedCompletely;
};

} // namespace game
