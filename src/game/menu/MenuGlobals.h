#pragma once
// Menu-wide state that outlives the menu scene: the menu shown, the click lock that keeps
// buttons inert while panels animate, the animation timings, the plane carousel geometry, the
// planes sold by purchase and one open flag per pop-up panel.
#include "game/menu/GaragePanel.h"
#include "game/menu/MenuButtonMode.h"
#include "game/menu/MenuState.h"

namespace game {

class MenuGlobals {
public:
    // Buttons unlock this long after the current transition's delay has passed.
    static constexpr float kButtonLockTime = 0.75f;
    static constexpr float kCameraXOffset = 1.35f;
    static constexpr float kPlaneDistance = 8.0f;
    static constexpr int kStarterKitPlaneIndex = 3;
    static constexpr int kPlane1Index = 6;
    static constexpr int kPlane2Index = 11;
    static constexpr int kPlane3Index = 14;
    static constexpr float kMoveOutTime = 0.7f;
    static constexpr float kMoveInTime = 0.7f;
    static constexpr float kOutScreenShift = 0.85f;

    static MenuButtonMode menuButtonMode;
    static MenuState menuState;
    static GaragePanel activeGaragePanel;
    static float cameraXOffset;
    static float planeDistance;
    static int planeCount;
    static int iap_StarterKitPlane_Index;
    static int iap_Plane1_Index;
    static int iap_Plane2_Index;
    static int iap_Plane3_Index;
    static float menuButtonMoveOutTime;
    static float menuButtonMoveInTime;
    static float menuButtonOutScreenShift;
    static float menuButtonGlobalDelay;
    static float menuAnimationTimer;
    static bool hasRateUsPopupShown;
    static float menuGarbageCollectorTimer;

    static bool isPanelStoreActive;
    static bool isPanelCalibrationsActive;
    static bool isPanelControlsActive;
    static bool isPanelInitialControlsActive;
    static bool isPanelGooglePlayPopupActive;
    static bool isPanelRateUsPopupActive;
    static bool isPanelLevelAwardActive;
    static bool isPanelRankAwardActive;
    static bool isPanelSettingsActive;
    static bool isPanelStarterKitActive;
    static bool isPanelInfoActive;
    static bool isPanelPopupMenuActive;

    // The clean-up timer to 0 and every panel flag to false (on entering the menu scene).
    static void ResetMenuGarbageCollector();
    // Advances the click lock by `realDelta` seconds and recomputes `menuButtonMode`.
    static void TickButtonLock(float realDelta);
    // Starts a transition: buttons stay locked until `delay` plus the lock time has passed.
    static void BeginTransition(float delay);
    // The back key's close handlers keep the click lock, so a back press made while it is shut
    // waits for it to open instead of being lost. `lockBound` says whether the screen's back
    // key goes to such a handler now (a message box or an ad takes it at once, unlocked).
    static void HoldBackWhileLocked(bool lockBound);
    // A back press kept for a screen that has gone is dropped, not handed to the next one.
    static void ReleaseBackKey();
    // Every field back to its first-use value (tests, a fresh profile).
    static void Reset();
};

} // namespace game
