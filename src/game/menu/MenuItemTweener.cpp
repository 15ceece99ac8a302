/*
 * Slides a widget between an off-screen offset and its authored place by tweening a fraction from
 * 0 to 1. Awake must run first, since it records the authored position and works out the
 * off-screen offset that MoveIn and MoveOut use. Both go through Slide, which keeps at most one
 * tween per item, and each tween step ends in UpdateAnchorPoint, which turns the relative offset
 * into UI units.
 */
#include "game/menu/MenuItemTweener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "game/menu/MenuGlobals.h"

namespace game {

engine::Vector3 MenuItemTweener::OutPoint(OutScreenOrientation side, const engine::Vector3& origin,
                                          float shift) {
    switch (side) {
    case OutScreenOrientation::OutLeft:
        return {-shift, origin.y, origin.z};
    case OutScreenOrientation::OutRight:
        return {shift, origin.y, origin.z};
    case OutScreenOrientation::OutTop:
        return {origin.x, shift, origin.z};
    case OutScreenOrientation::OutBottom:
        return {origin.x, -shift, origin.z};
    }
    return origin;
}

void MenuItemTweener::Awake() {
    widget = gameObject()->GetComponent<engine::UIWidget>();
    if (widget) basePosition = widget->position();
    originAnchorPoint = {0, 0};
    engine::Vector3 out = OutPoint(outScreenOrientation, {originAnchorPoint.x, originAnchorPoint.y, 0},
                                   MenuGlobals::menuButtonOutScreenShift);
    outScreenPoint = {out.x, out.y};
    UpdateAnchorPoint(outScreenPoint);
}

void MenuItemTweener::OnDestroy() {
    // The tween's callbacks capture this, so a running tween must not outlive the component.
    if (tweenId) gameObject()->world()->Tweens().Stop(tweenId);
}

bool MenuItemTweener::IsAnimating() const {
    return tweenId && gameObject()->world()->Tweens().IsRunning(tweenId);
}

void MenuItemTweener::MoveIn(bool destroyAnchorOnComplete) {
    _destroyAnchorOnComplete = destroyAnchorOnComplete;
    Slide(outScreenPoint, originAnchorPoint, MenuGlobals::menuButtonMoveInTime, true);
}

void MenuItemTweener::MoveOut(bool destroyAnchorOnComplete) {
    _destroyAnchorOnComplete = destroyAnchorOnComplete;
    Slide(originAnchorPoint, outScreenPoint, MenuGlobals::menuButtonMoveOutTime, false);
}

void MenuItemTweener::Slide(const engine::Vector2& from, const engine::Vector2& to, float duration, bool in) {
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    // A new slide replaces the running one and starts from its fixed end point, not from where the
    // item stands.
    if (tweenId) tweens.Stop(tweenId);
    followsScreen = true;
    engine::Tween& t = tweens.Value(gameObject(), 0, 1, duration);
    t.delay = MenuGlobals::menuButtonGlobalDelay + animationDelay;
    t.ease = in ? engine::EaseType::EaseOutQuint : engine::EaseType::EaseInBack;
    // The end points are captured by copy, because from and to are references to members that may
    // change during the slide.
    t.onUpdate = [this, from, to](float k) { UpdateAnchorPoint(from + (to - from) * k); };
    t.onComplete = [this] { OnTweenComplete(); };
    tweenId = t.id;
}

void MenuItemTweener::UpdateAnchorPoint(const engine::Vector2& value) {
    current = value;
    if (!widget || !followsScreen) return;
    engine::Vector2 ui = engine::UISystem::UISize();
    // On a UI 1280 units wide, a value.x of -1 puts the item 1280 units left of its authored
    // position.
    widget->SetPosition(basePosition + engine::Vector2{value.x * ui.x, value.y * ui.y});
}

// An item told to drop its anchor keeps where it stands now, in UI units, and stops following
// the screen's size.
void MenuItemTweener::OnTweenComplete() {
    tweenId = 0;
    if (_destroyAnchorOnComplete) followsScreen = false;
}

} // namespace game
