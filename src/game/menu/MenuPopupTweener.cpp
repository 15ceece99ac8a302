/*
 * Grows a pop-up in and shrinks it out by scaling around its stored size, parking it far away
 * while closed. Awake records the place and scale that both moves rely on. Each move stops the
 * previous tween first, so an unfinished close cannot send a reopened panel away.
 */
#include "game/menu/MenuPopupTweener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/menu/MenuGlobals.h"

namespace game {

void MenuPopupTweener::Awake() {
    // Read before the panel is moved out, or opening would bring it back to the parked position.
    inPos = transform()->localPosition();
    outPos = {0, kOutHeight, 0};
    startScale = transform()->localScale();
    if (menuPopupStartLocation == MenuPopupStartLocation::StartOutside) {
        transform()->SetLocalPosition(outPos);
        isIn = false;
    }
}

void MenuPopupTweener::OnDestroy() { StopTween(); }

void MenuPopupTweener::StopTween() {
    if (tweenId == 0) return;
    if (engine::World* w = gameObject()->world()) w->Tweens().Stop(tweenId);
    tweenId = 0;
}

bool MenuPopupTweener::IsAnimating() const {
    return tweenId != 0 && gameObject()->world()->Tweens().IsRunning(tweenId);
}

void MenuPopupTweener::MoveIn(bool forceDontIgnoreTimeScale) {
    StopTween();
    engine::Tween& t =
        gameObject()->world()->Tweens().Value(gameObject(), kClosedScale, 1, MenuGlobals::menuButtonMoveInTime);
    t.delay = MenuGlobals::menuButtonGlobalDelay;
    t.ease = engine::EaseType::EaseOutBack;
    // Drops real time, so the tween follows the game's time scale.
    if (forceDontIgnoreTimeScale) t.realTime = false;
    t.onStart = [this] { MoveInStarted(); };
    t.onUpdate = [this](float v) { UpdateScale(v); };
    tweenId = t.id;
    // Set at once, before the delay and the growth have run.
    isIn = true;
}

void MenuPopupTweener::MoveOut(bool forceDontIgnoreTimeScale) {
    StopTween();
    // Starts from full size, even if the panel was still growing.
    engine::Tween& t =
        gameObject()->world()->Tweens().Value(gameObject(), 1, kClosedScale, MenuGlobals::menuButtonMoveOutTime);
    t.ease = engine::EaseType::EaseInBack;
    if (forceDontIgnoreTimeScale) t.realTime = false;
    t.onUpdate = [this](float v) { UpdateScale(v); };
    // Parking waits for the end, so the shrink is seen in place.
    t.onComplete = [this] { MoveOutFinished(); };
    tweenId = t.id;
    isIn = false;
}

void MenuPopupTweener::MoveInStarted() {
    UpdateScale(kClosedScale);
    transform()->SetLocalPosition(inPos);
}

void MenuPopupTweener::MoveOutFinished() { transform()->SetLocalPosition(outPos); }

void MenuPopupTweener::UpdateScale(float factor) { transform()->SetLocalScale(startScale * factor); }

} // namespace game
