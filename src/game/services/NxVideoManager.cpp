/*
 * Turns the ad wrapper's two outcomes into the one videoCompleted event. Init has to run before a
 * video is asked for, since it subscribes the two handlers that raise that event.
 */
#include "game/services/NxVideoManager.h"

#include "game/core/Globals.h"
#include "game/services/NxAdmobManager.h"

namespace game {

NxVideoManager::VideoCompleteHandler NxVideoManager::videoCompleted;
NxVideoManager::VideoStartHandler NxVideoManager::videoStarted;
bool NxVideoManager::initialized = false;
bool NxVideoManager::watchedCompletely = false;

void NxVideoManager::Init() {
    // A second subscription would make each video raise videoCompleted twice.
    if (initialized) return;
    initialized = true;
    NxAdmobManager::adCompleted.Add([] { OnVideoCompleted(); });
    NxAdmobManager::adNotCompleted.Add([] { OnVideoNotCompleted(); });
}

bool NxVideoManager::IsAdAvailable() { return !Globals::isCriticallyLowDevice && NxAdmobManager::IsVideoAvailable(); }

void NxVideoManager::DisplayAd() {
    // On a weak device no video plays; the wrapper still answers, unrewarded, on the next frame.
    if (!Globals::isCriticallyLowDevice) videoStarted.Raise();
    NxAdmobManager::DisplayVideo();
}

void NxVideoManager::OnVideoCompleted() {
    // Set before the raise, because listeners read HasWatchedCompletely while they are being
    // called.
    watchedCompletely = true;
    videoCompleted.Raise();
}

void NxVideoManager::OnVideoNotCompleted() {
    watchedCompletely = false;
    videoCompleted.Raise();
}

void NxVideoManager::ResetClassState() {
    videoCompleted.Clear();
    videoStarted.Clear();
    initialized = false;
    watchedCompletely = false;
}

} // namespace game
