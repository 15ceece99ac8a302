/*
 * Sweeps a mission panel through three places on a line: left of its resting place, the resting
 * place, and right of it. Start derives them from the scene's position, so it must run before
 * either move. MoveIn and MoveOut share Move, which differs by direction in its start point and
 * callbacks.
 */
#include "game/menu/MenuMissionPanelTweener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/menu/MenuGlobals.h"

namespace game {

void MenuMissionPanelTweener::Start() {
    if (!audioManager) audioManager = AudioManager::Find();
    inPos = transform()->localPosition();
    // For a panel resting at x = 0, the sweep enters from -1000 and leaves towards 1000.
    leftPos = inPos - engine::Vector3{kSweep, 0, 0};
    targetPos = inPos + engine::Vector3{kSweep, 0, 0};
    outPos = {0, kOutHeight, 0};
    if (menuPopupStartLocation == MenuPopupStartLocation::StartOutside) transform()->SetLocalPosition(outPos);
}

void MenuMissionPanelTweener::OnDestroy() {
    if (tweenId) gameObject()->world()->Tweens().Stop(tweenId);
}

void MenuMissionPanelTweener::MoveIn() {
    Move(inPos, MenuGlobals::menuButtonMoveInTime * kTimeFactor, MenuGlobals::menuButtonGlobalDelay, true);
}

void MenuMissionPanelTweener::MoveOut() {
    Move(targetPos, MenuGlobals::menuButtonMoveOutTime * kTimeFactor, 0, false);
}

void MenuMissionPanelTweener::Move(const engine::Vector3& to, float duration, float delay, bool in) {
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    // Both directions share one tween id, so stopping the old sweep keeps two from setting the
    // position at once.
    if (tweenId) tweens.Stop(tweenId);
    // The sweep starts from where the start callback puts the panel, so it is read then.
    engine::Tween& t = tweens.Value(gameObject(), 0, 1, duration);
    t.delay = delay;
    t.ease = engine::EaseType::Linear;
    // The start point comes from the stored places, not the panel's current position: a move out
    // begun halfway through a move in first jumps to the resting place.
    engine::Vector3 from = in ? leftPos : inPos;
    t.onStart = [this, in] { in ? MoveInStarted() : MoveOutStarted(); };
    t.onUpdate = [this, from, to](float k) { transform()->SetLocalPosition(from + (to - from) * k); };
    t.onComplete = [this, in] {
        // Cleared before the finish step, so a sweep started from the shaker hook keeps its own
        // id.
        tweenId = 0;
        in ? MoveInFinished() : MoveOutFinished();
    };
    tweenId = t.id;
}

void MenuMissionPanelTweener::MoveInStarted() {
    transform()->SetLocalPosition(leftPos);
}

void MenuMissionPanelTweener::MoveInFinished() {
    if (audioManager) audioManager->HitPlay();
    if (panelShaker) panelShaker();
}

void MenuMissionPanelTweener::MoveOutStarted() {
    if (audioManager) audioManager->Swoosh1Play();
    transform()->SetLocalPosition(inPos);
}

void MenuMissionPanelTweener::MoveOutFinished() {
    // After leaving on the right, the panel is parked high above until the next move in.
    transform()->SetLocalPosition(outPos);
}

} // namespace game
