/*
 * Scrolls a row of planes sideways under a finger and settles it on one slot, which becomes the
 * selected plane. The camera stays put: cameraX is a virtual position, and ApplyCamera shifts the
 * row the opposite way. Update lights the spots, then either advances a running return or reads
 * touches. Drag moves cameraX and marks that a return is due; once the touch ends, ReturnCamera
 * picks and saves the index, and StepReturn eases cameraX to that slot.
 */
#include "game/menu/PlaneSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/save/SaveManager.h"

namespace game {

float PlaneSelector::SlotX(int index) {
    return MenuGlobals::planeDistance * static_cast<float>(index) + MenuGlobals::cameraXOffset;
}

// fmod keeps the sign of its first argument, so two spacings are added to keep it positive a
// little left of the first slot. With spacing 10 and offset 0, x = -3 gives a remainder of 7 and a
// distance of 3.
float PlaneSelector::NearestSlotDistance(float x) {
    const float d = MenuGlobals::planeDistance;
    const float modd = std::fmod(2 * d + x - MenuGlobals::cameraXOffset, d);
    return std::min(modd, d - modd);
}

int PlaneSelector::SnapIndex(float x, int index, float elapsed, float distance, float lastX, float startX,
                             float threshold) {
    const int last = PlaneCount() - 1;
    // A quick, long enough swipe moves one plane whatever slot is nearest; a finger going left
    // brings the next one.
    if (elapsed < kFlickTime && std::fabs(distance) > threshold)
        return lastX < startX ? std::min(index + 1, last) : std::max(index - 1, 0);
    const float d = MenuGlobals::planeDistance;
    const float modd = std::fmod(2 * d + x - MenuGlobals::cameraXOffset, d);
    // k includes the two spacings added above. With spacing 10 and offset 0, both 13 and 17 give k
    // = 3: remainder 3 picks slot 1, remainder 7 picks slot 2.
    const int k = static_cast<int>((x + 2 * d - MenuGlobals::cameraXOffset) / d);
    const int nearest = modd > d / 2 ? std::min(k - 1, last) : k - 2;
    return std::clamp(nearest, 0, last);
}

int PlaneSelector::PlaneCount() {
    // At least one, so the last index is never negative and the clamps keep a valid range.
    return std::max(1, MenuGlobals::planeCount);
}

int PlaneSelector::SelectedIndex() {
    return Globals::selectedPlane.index;
}

void PlaneSelector::Start() {
    engine::World& world = *gameObject()->world();
    spotlights = {world.FindComponentIncludingInactive<engine::Light>("Spotlight"),
                  world.FindComponentIncludingInactive<engine::Light>("Spotlight2")};
    // Kept because ApplyCamera places the row relative to this point, not to its current position.
    if (row) rowOrigin = row->localPosition();
    cameraX = SlotX(SelectedIndex());
    ApplyCamera();
}

void PlaneSelector::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // Brightest on a slot, at half of spotLightCoeff, falling to zero midway between two.
    spotLightIntensity = (0.5f - NearestSlotDistance(cameraX) / MenuGlobals::planeDistance) * spotLightCoeff;
    // The main menu has no row of planes to light.
    const float lit = MenuGlobals::menuState == MenuState::MainMenu ? 0 : spotLightIntensity;
    for (engine::Light* spot : spotlights)
        if (spot) spot->intensity = lit;
    if (auto* menu = gameObject()->GetComponent<MenuManager>()) menu->planeSelectionAvailable = RestsOnPlane();
    // Checked before the menu state, so a return finishes even if the garage is left; touches are
    // ignored meanwhile.
    if (cameraReturning) {
        cameraActivateTimer = 0;
        StepReturn(dt);
        return;
    }
    if (MenuGlobals::menuState != MenuState::GarageMenu || MenuGlobals::activeGaragePanel != GaragePanel::Plane) {
        cameraActivateTimer = 0;
        cameraDragged = false;
        // Leaving the panel in mid-drag goes back to the selected plane without choosing another.
        if (cameraShouldReturn) ReturnCamera(false);
        return;
    }
    cameraActivateTimer += dt;
    if (cameraActivateTimer < kTouchDelay) return;
    if (engine::Input::touchCount() > 0)
        Drag(dt);
    else {
        cameraDragged = false;
        if (cameraShouldReturn) ReturnCamera(true);
    }
}

void PlaneSelector::Drag(float dt) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    const float w = static_cast<float>(engine::Application::screenWidth);
    const float h = static_cast<float>(engine::Application::screenHeight);
    const engine::Vector2 p = touch.position;
    // A finger outside the area freezes the row and the drag clock, but an already started drag
    // keeps its start point.
    if (p.x >= kDragAreaRight * w || p.y <= kDragAreaBottom * h || p.y >= kDragAreaTop * h) return;
    if (!cameraDragged) {
        screenTouchStartPoint = p;
        cameraDragged = true;
        screenTouchElapsedTime = 0;
    }
    screenTouchLastPosition = p;
    screenTouchDistance = p.x - screenTouchStartPoint.x;
    // Measured from the selected slot and the drag's start, so frames do not accumulate error.
    const float x = SlotX(SelectedIndex()) - screenTouchDistance * dragCoeff * w;
    cameraX = std::clamp(x, MenuGlobals::cameraXOffset - kOverscroll,
                         SlotX(PlaneCount() - 1) + kOverscroll);
    // A press that never moved is a tap on something else, not a drag.
    if (screenTouchDistance != 0) cameraShouldReturn = true;
    screenTouchElapsedTime += dt;
    ApplyCamera();
}

void PlaneSelector::ReturnCamera(bool allowChange) {
    int index = SelectedIndex();
    if (allowChange) {
        // Needs the drag's time and distance, so it runs before they are reset below.
        index = SnapIndex(cameraX, index, screenTouchElapsedTime, screenTouchDistance, screenTouchLastPosition.x,
                          screenTouchStartPoint.x, planeChangeDistanceThreshold);
        Globals::selectedPlane.index = index;
        SaveManager::SaveSelectedPlaneIndex();
    }
    screenTouchElapsedTime = 0;
    screenTouchDistance = 0;
    cameraDragged = false;
    returnFrom = cameraX;
    returnTo = SlotX(index);
    returnTimer = 0;
    cameraReturning = true;
}

void PlaneSelector::MoveTo(int index) {
    // A finger that pressed a button without moving the row is no drag.
    if (cameraReturning || cameraShouldReturn) return;
    cameraDragged = false;
    const int clamped = std::clamp(index, 0, PlaneCount() - 1);
    if (clamped == SelectedIndex()) return;
    Globals::selectedPlane.index = clamped;
    SaveManager::SaveSelectedPlaneIndex();
    returnFrom = cameraX;
    returnTo = SlotX(clamped);
    returnTimer = 0;
    cameraReturning = true;
}

// Ease-out-expo over the return time, the way a flicked row settles.
void PlaneSelector::StepReturn(float dt) {
    returnTimer = std::min(kReturnTime, returnTimer + dt);
    const float t = returnTimer / kReturnTime;
    // At t = 1 the formula would stop just short, at about 0.999, so the end is set to exactly 1.
    const float eased = t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    cameraX = returnFrom + (returnTo - returnFrom) * eased;
    ApplyCamera();
    if (returnTimer >= kReturnTime) OnReturnComplete();
}

void PlaneSelector::OnReturnComplete() {
    cameraShouldReturn = false;
    cameraReturning = false;
    cameraX = returnTo;
    ApplyCamera();
}

void PlaneSelector::ApplyCamera() {
    if (!row) return;
    row->SetLocalPosition({rowOrigin.x - cameraX, rowOrigin.y, rowOrigin.z});
}

} // namespace game
