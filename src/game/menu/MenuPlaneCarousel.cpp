/*
 * Shades and moves the garage's row of planes. Start caches each child of the row with its
 * renderers, and Update watches the menu state to start the drop or the rise, then shades the
 * planes by the selector's camera position. The current height is stored, so a reversed move
 * carries on from where the row is.
 */
#include "game/menu/MenuPlaneCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/PlaneSelector.h"

namespace game {

float MenuPlaneCarousel::AlphaAt(float distance) {
    if (distance < kOpaqueWithin) return 1;
    // With a spacing of 3, a plane 1 unit away gets 0.5, and from 2 units on it is invisible; the
    // clamp stops alpha going negative.
    return std::clamp(1 - kFadePerSpacing * distance / MenuGlobals::planeDistance, 0.0f, 1.0f);
}

void MenuPlaneCarousel::Start() {
    selector = GetComponent<PlaneSelector>();
    oldMenuState = MenuGlobals::menuState;
    if (!row) return;
    planes.reserve(static_cast<size_t>(row->childCount()));
    for (engine::Transform* child : row->Children()) {
        Plane p;
        p.transform = child;
        child->gameObject()->GetComponentsInChildren(p.renderers, true);
        // List order is child order, and Shade takes the index as the plane's slot, so the
        // children must stay in plane order.
        planes.push_back(std::move(p));
    }
    UpdateAirplaneTrans(oldMenuState == MenuState::MainMenu ? kRaisedHeight : 0);
}

void MenuPlaneCarousel::Update() {
    const MenuState state = MenuGlobals::menuState;
    if (state != oldMenuState) {
        if (state == MenuState::MainMenu) Move(false);
        // Coming to the garage from a state other than the main menu leaves the row where it is.
        if (state == MenuState::GarageMenu && oldMenuState == MenuState::MainMenu) Move(true);
        oldMenuState = state;
    }
    if (row) {
        // Out of sight on the main menu once it has risen away.
        const bool shown = state != MenuState::MainMenu || IsMoving();
        if (row->gameObject()->activeSelf() != shown) row->gameObject()->SetActive(shown);
    }
    if (selector) Shade(selector->cameraX);
}

bool MenuPlaneCarousel::IsMoving() const {
    // The id is not cleared when a tween finishes, so the tween manager has to be asked.
    return tweenId != 0 && gameObject()->world()->Tweens().IsRunning(tweenId);
}

void MenuPlaneCarousel::Move(bool in) {
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    if (tweenId != 0) tweens.Stop(tweenId);
    engine::Tween& t = tweens.Value(gameObject(), height, in ? 0 : kRaisedHeight, in ? kMoveInTime : kMoveOutTime);
    t.ease = in ? engine::EaseType::EaseOutBack : engine::EaseType::EaseInBack;
    t.name = in ? "AirplanesMoveIn" : "AirplanesMoveOut";
    t.onUpdate = [this](float y) { UpdateAirplaneTrans(y); };
    tweenId = t.id;
}

void MenuPlaneCarousel::UpdateAirplaneTrans(float y) {
    height = y;
    for (const Plane& p : planes) {
        engine::Vector3 at = p.transform->localPosition();
        at.y = y;
        p.transform->SetLocalPosition(at);
    }
}

void MenuPlaneCarousel::Shade(float cameraX) {
    for (size_t i = 0; i < planes.size(); ++i) {
        const float d = std::fabs(cameraX - PlaneSelector::SlotX(static_cast<int>(i)));
        const float alpha = AlphaAt(d);
        for (engine::MeshRenderer* r : planes[i].renderers) r->material.color.a = alpha;
    }
}

} // namespace game
