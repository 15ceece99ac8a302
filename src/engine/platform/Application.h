#pragma once
// What the game asks of the device: screen metrics, sleep time-out, reachability, opening an
// address, background and foreground events, quitting, and the target frame rate.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Application {
public:
    static constexpr int kNeverSleep = -1;

    static int screenWidth;
    static int screenHeight;
    static float screenDpi;
    static int sleepTimeout;   // seconds, or kNeverSleep
    static int targetFrameRate; // -1 is the platform default
    static NetworkReachability reachability;
    static bool headless;
    static bool hasAccelerometer; // a tilt sensor was found (phones; rarely a desktop)
    // Whether the device has a touch screen (set by the input layer; false on a plain desktop).
    static bool hasTouchScreen;

    static void OpenURL(const std::string& address);
    static const std::vector<std::string>& OpenedURLs() { return openedUrls; }
    static void Quit();
    static bool QuitRequested() { return quitRequested; }
    static void ClearQuit() { quitRequested = false; }

    // The app shell calls these; the game subscribes to hear about them.
    static std::vector<std::function<void(bool paused)>> pauseListeners;
    static std::vector<std::function<void()>> quitListeners;
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    // Another full-screen view (an ad) is over the app. As on a phone, the app is paused while it
    // is up: the pause listeners hear of it and no game time passes; both end when it closes.
    static void SetCovered(bool covered);
    static bool IsCovered() { return covered; }
    // The system sent the app to the background (a minimised window) or brought it back.
    static void SetInBackground(bool inBackground);
    // Paused for either reason; the listeners hear only when this changes, so an ad closing in
    // the background, or a window restored under an ad, does not wake the app too soon.
    static bool IsPaused() { return covered || inBackground; }

    static std::string userDataFolder;
    static void Reset();

private:
    static std::vector<std::string> openedUrls;
    static bool quitRequested;
    static bool covered;
    static bool inBackground;
    static void SetPausedFor(bool& reason, bool on);
};

} // namespace engine
