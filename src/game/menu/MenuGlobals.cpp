/*
 * Holds the menu's shared static state and the click lock computed from two of its fields.
 * BeginTransition restarts the lock's timer, TickButtonLock advances it and derives the button
 * mode, and HoldBackWhileLocked applies the same time limit to the Escape key. Values last until
 * something writes them, so a new screen inherits them unless a reset runs first.
 */
#include "game/menu/MenuGlobals.h"

#include "engine/input/Input.h"

namespace game {

// Starts locked: with timer and delay both 0, ticks must add up to more than 0.75 s before buttons
// respond.
MenuButtonMode MenuGlobals::menuButtonMode = MenuButtonMode::Animating;
MenuState MenuGlobals::menuState = MenuState::MainMenu;
GaragePanel MenuGlobals::activeGaragePanel = GaragePanel::None;
float MenuGlobals::cameraXOffset = kCameraXOffset;
float MenuGlobals::planeDistance = kPlaneDistance;
int MenuGlobals::planeCount = 0;
int MenuGlobals::iap_StarterKitPlane_Index = kStarterKitPlaneIndex;
int MenuGlobals::iap_Plane1_Index = kPlane1Index;
int MenuGlobals::iap_Plane2_Index = kPlane2Index;
int MenuGlobals::iap_Plane3_Index = kPlane3Index;
float MenuGlobals::menuButtonMoveOutTime = kMoveOutTime;
float MenuGlobals::menuButtonMoveInTime = kMoveInTime;
float MenuGlobals::menuButtonOutScreenShift = kOutScreenShift;
float MenuGlobals::menuButtonGlobalDelay = 0;
float MenuGlobals::menuAnimationTimer = 0;
bool MenuGlobals::hasRateUsPopupShown = false;
float MenuGlobals::menuGarbageCollectorTimer = 0;
bool MenuGlobals::isPanelStoreActive = false;
bool MenuGlobals::isPanelCalibrationsActive = false;
bool MenuGlobals::isPanelControlsActive = false;
bool MenuGlobals::isPanelInitialControlsActive = false;
bool MenuGlobals::isPanelGooglePlayPopupActive = false;
bool MenuGlobals::isPanelRateUsPopupActive = false;
bool MenuGlobals::isPanelLevelAwardActive = false;
bool MenuGlobals::isPanelRankAwardActive = false;
bool MenuGlobals::isPanelSettingsActive = false;
bool MenuGlobals::isPanelStarterKitActive = false;
bool MenuGlobals::isPanelInfoActive = false;
bool MenuGlobals::isPanelPopupMenuActive = false;

// Leaves hasRateUsPopupShown alone, so that flag outlasts this call and is cleared by Reset.
void MenuGlobals::ResetMenuGarbageCollector() {
    menuGarbageCollectorTimer = 0;
    isPanelStoreActive = false;
    isPanelCalibrationsActive = false;
    isPanelControlsActive = false;
    isPanelInitialControlsActive = false;
    isPanelGooglePlayPopupActive = false;
    isPanelRateUsPopupActive = false;
    isPanelLevelAwardActive = false;
    isPanelRankAwardActive = false;
    isPanelSettingsActive = false;
    isPanelStarterKitActive = false;
    isPanelInfoActive = false;
    isPanelPopupMenuActive = false;
}

void MenuGlobals::TickButtonLock(float realDelta) {
    menuAnimationTimer += realDelta;
    // The mode is derived afresh on each tick, so a value written elsewhere lasts only until the
    // next one. With a delay of 0.3 the lock opens once the timer passes 1.05 s.
    menuButtonMode = menuAnimationTimer > menuButtonGlobalDelay + kButtonLockTime ? MenuButtonMode::Ready
                                                                                 : MenuButtonMode::Animating;
}

// Replaces the previous delay instead of adding to it. menuButtonMode keeps its old value until
// the next tick.
void MenuGlobals::BeginTransition(float delay) {
    menuAnimationTimer = 0;
    menuButtonGlobalDelay = delay;
}

void MenuGlobals::HoldBackWhileLocked(bool lockBound) {
    // The lock as the next tick will find it: a transition begun this frame has shut it already.
    bool shut = menuAnimationTimer <= menuButtonGlobalDelay + kButtonLockTime;
    // The test must stay the exact opposite of the one in TickButtonLock, or Escape and the
    // buttons would unlock at different times. Passing false for lockBound lifts the hold at once.
    engine::Input::HoldKeyPresses(engine::Key::Escape, lockBound && shut);
}

void MenuGlobals::ReleaseBackKey() {
    engine::Input::HoldKeyPresses(engine::Key::Escape, false);
    // Lifting the hold does not by itself discard a press already kept, hence this second step.
    engine::Input::DropKeptPress(engine::Key::Escape);
}

void MenuGlobals::Reset() {
    menuButtonMode = MenuButtonMode::Animating;
    menuState = MenuState::MainMenu;
    activeGaragePanel = GaragePanel::None;
    cameraXOffset = kCameraXOffset;
    planeDistance = kPlaneDistance;
    planeCount = 0;
    iap_StarterKitPlane_Index = kStarterKitPlaneIndex;
    iap_Plane1_Index = kPlane1Index;
    iap_Plane2_Index = kPlane2Index;
    iap_Plane3_Index = kPlane3Index;
    menuButtonMoveOutTime = kMoveOutTime;
    menuButtonMoveInTime = kMoveInTime;
    menuButtonOutScreenShift = kOutScreenShift;
    menuButtonGlobalDelay = 0;
    menuAnimationTimer = 0;
    hasRateUsPopupShown = false;
    // Covers the clean-up timer and the panel flags; a field added elsewhere needs its own line
    // above.
    ResetMenuGarbageCollector();
}

} // namespace game
