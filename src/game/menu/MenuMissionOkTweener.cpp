/*
 * Plays the stamp that lands on a completed mission. Start records the resting place and scale and
 * then hides the stamp, so it has to run before MoveIn. MoveIn runs one scale tween whose
 * callbacks reveal the stamp, shrink it and set off the landing effects.
 */
#include "game/menu/MenuMissionOkTweener.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/menu/MenuGlobals.h"

namespace game {

void MenuMissionOkTweener::Start() {
    trans = transform();
    if (backgroundPanel) backgroundPanelScript = backgroundPanel->GetComponent<engine::Sprite>();
    if (!audioManager) audioManager = AudioManager::Find();
    if (!sparkles)
        if (engine::GameObject* o = gameObject()->world()->FindWithTag("MenuSparkle"))
            sparkles = o->GetComponent<engine::ParticleSystem>();
    if (sparkles) sparklesTrans = sparkles->transform();
    originPoint = trans->localPosition();
    originScale = trans->localScale();
    // Only the height changes, and originPoint was read first, so the stamp can return to its
    // exact place.
    trans->SetLocalPosition({originPoint.x, kHiddenHeight, originPoint.z});
}

void MenuMissionOkTweener::OnDestroy() {
    // The tween's callbacks hold this object's pointer, so it must not outlive the component.
    if (tweenId) gameObject()->world()->Tweens().Stop(tweenId);
}

void MenuMissionOkTweener::MoveIn() {
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    if (tweenId) tweens.Stop(tweenId);
    // Dividing by 2.5 shortens the usual time: 1 second would become 0.4.
    engine::Tween& t =
        tweens.Value(gameObject(), kStartScale, 1, MenuGlobals::menuButtonMoveInTime / kTimeDivisor);
    t.delay = MenuGlobals::menuButtonGlobalDelay;
    t.ease = engine::EaseType::EaseInQuad;
    // Placing the stamp waits for the tween's start, which keeps it hidden during the delay.
    t.onStart = [this] { MoveInStarted(); };
    t.onUpdate = [this](float k) { UpdateScale(originScale * k); };
    t.onComplete = [this] {
        // Cleared before the landing effects, so a new tween started from the shaker hook would
        // keep its id.
        tweenId = 0;
        MoveInCompleted();
    };
    tweenId = t.id;
}

void MenuMissionOkTweener::MoveInStarted() {
    trans->SetLocalScale(originScale * kStartScale);
    trans->SetLocalPosition(originPoint);
}

void MenuMissionOkTweener::UpdateScale(const engine::Vector3& value) {
    trans->SetLocalScale(value);
}

void MenuMissionOkTweener::MoveInCompleted() {
    if (sparkles && sparklesTrans) {
        sparklesTrans->SetPosition(trans->position());
        sparkles->Play();
    }
    if (audioManager) {
        audioManager->HitPlay();
        audioManager->ExplosionPlay();
    }
    if (panelShaker) panelShaker();
    if (backgroundPanelScript) backgroundPanelScript->color = kStampedColor;
}

} // namespace game
