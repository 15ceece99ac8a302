/*
 * Keeps the app's device state in static members and passes pause and quit events to the
 * listeners. The covered and inBackground flags combine into one paused state, and both setters go
 * through SetPausedFor to change it. Quit only raises a flag, which stays up until ClearQuit or
 * Reset; it does not call the quit listeners.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

int Application::screenWidth = 1024;
int Application::screenHeight = 768;
float Application::screenDpi = 160;
int Application::sleepTimeout = 180;
int Application::targetFrameRate = -1;
NetworkReachability Application::reachability = NetworkReachability::ReachableViaLocalArea;
// While this is true, OpenURL only logs and records the address.
bool Application::headless = true;
bool Application::hasAccelerometer = false;
bool Application::hasTouchScreen = false;
std::string Application::userDataFolder;
std::vector<std::function<void(bool)>> Application::pauseListeners;
std::vector<std::function<void()>> Application::quitListeners;
std::vector<std::string> Application::openedUrls;
bool Application::quitRequested = false;
bool Application::covered = false;
bool Application::inBackground = false;

void Application::OpenURL(const std::string& address) {
    // Recorded before the checks, so OpenedURLs also lists addresses that were refused or only
    // logged.
    openedUrls.push_back(address);
    if (headless) {
        Log::Info("would open " + address);
        return;
    }
    // Only web and store addresses from the build's own configuration reach here.
    if (address.rfind("https://", 0) != 0 && address.rfind("market://", 0) != 0) {
        Log::Warning("refused to open an address that is not https: " + address);
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(std::string("could not open an address: ") + SDL_GetError());
}

void Application::Quit() { quitRequested = true; }

void Application::NotifyPause(bool paused) {
    for (size_t i = 0; i < pauseListeners.size(); ++i) pauseListeners[i](paused);
}

void Application::SetPausedFor(bool& reason, bool on) {
    // The reason refers to one of the two flags IsPaused reads, so the old state must be taken
    // before the write.
    const bool before = IsPaused();
    reason = on;
    if (IsPaused() != before) NotifyPause(IsPaused());
}

void Application::SetCovered(bool on) {
    // A repeated call stops here, so Time gets one call for each real change. Time is told before
    // the listeners, and only for a cover, not for the background.
    if (covered == on) return;
    Time::SetAppPaused(on);
    SetPausedFor(covered, on);
}

void Application::SetInBackground(bool on) { SetPausedFor(inBackground, on); }

void Application::NotifyQuit() {
    for (size_t i = 0; i < quitListeners.size(); ++i) quitListeners[i]();
}

void Application::Reset() {
    screenWidth = 1024;
    screenHeight = 768;
    sleepTimeout = 180;
    targetFrameRate = -1;
    reachability = NetworkReachability::ReachableViaLocalArea;
    openedUrls.clear();
    quitRequested = false;
    // The flags are cleared directly, without telling the listeners, so the pause held in Time has
    // to be lifted here.
    if (covered) Time::SetAppPaused(false);
    covered = inBackground = false;
    hasAccelerometer = false;
    hasTouchScreen = false;
    pauseListeners.clear();
    quitListeners.clear();
}

} // namespace engine
