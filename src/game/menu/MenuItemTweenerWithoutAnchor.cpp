/*
 * Slides a transform between three local points: the authored one, taken in Awake, and one off to
 * each chosen side. Awake also parks the item at its entry point, so it must run before Start or
 * any slide. MoveIn and MoveOut share Slide, which drives a 0 to 1 tween and allows one running
 * tween per item.
 */
#include "game/menu/MenuItemTweenerWithoutAnchor.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuItemTweener.h"

namespace game {

void MenuItemTweenerWithoutAnchor::Awake() {
    transItem = transform();
    originPoint = transItem->localPosition();
    // OutPoint replaces one coordinate rather than adding to it: an origin of (40, 25, 0) with
    // OutTop and a shift of 1300 gives (40, 1300, 0).
    inScreenPoint = MenuItemTweener::OutPoint(inScreenOrientation, originPoint, outScreenShift);
    outScreenPoint = MenuItemTweener::OutPoint(outScreenOrientation, originPoint, outScreenShift);
    transItem->SetLocalPosition(inScreenPoint);
}

// Hiding the item's children, not the item itself, keeps this component ticking.
void MenuItemTweenerWithoutAnchor::Start() {
    // shownOnce covers a MoveIn that came before Start: its children are already showing and must
    // stay so.
    if (!oneShot || shownOnce) return;
    for (engine::Transform* c : transItem->Children())
        c->gameObject()->SetActive(false);
}

void MenuItemTweenerWithoutAnchor::OnDestroy() {
    if (tweenId) gameObject()->world()->Tweens().Stop(tweenId);
}

void MenuItemTweenerWithoutAnchor::MoveIn() {
    if (oneShot) {
        shownOnce = true;
        for (engine::Transform* c : transItem->Children())
            c->gameObject()->SetActive(true);
    }
    Slide(inScreenPoint, originPoint, MenuGlobals::menuButtonMoveInTime, true);
}

void MenuItemTweenerWithoutAnchor::MoveOut() {
    Slide(originPoint, outScreenPoint, MenuGlobals::menuButtonMoveOutTime, false);
}

void MenuItemTweenerWithoutAnchor::Slide(const engine::Vector3& from, const engine::Vector3& to,
                                         float duration, bool in) {
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    if (tweenId) tweens.Stop(tweenId);
    engine::Tween& t = tweens.Value(gameObject(), 0, 1, duration);
    t.delay = MenuGlobals::menuButtonGlobalDelay + animationDelay;
    t.ease = in ? engine::EaseType::EaseOutQuint : engine::EaseType::EaseInBack;
    t.onUpdate = [this, from, to](float k) { UpdatePoint(from + (to - from) * k); };
    t.onComplete = [this] { tweenId = 0; };
    tweenId = t.id;
}

void MenuItemTweenerWithoutAnchor::UpdatePoint(const engine::Vector3& value) {
    transItem->SetLocalPosition(value);
}

} // namespace game
