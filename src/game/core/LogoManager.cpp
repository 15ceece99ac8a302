#include "game/core/LogoManager.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprite.h"
#include "game/core/Globals.h"
#include "game/save/SaveManager.h"
#include "game/services/NxVideoManager.h"

namespace game {

void LogoManager::Awake() {
    SaveManager::LoadLanguage();
    NxVideoManager::Init();
}

void LogoManager::Start() {
    engine::World* world = gameObject()->world();
    imgZemvar = world->Find("imgZemvar");
    engine::Application::sleepTimeout = kLogoSleepTimeout;
    SaveManager::LoadLogoGroups();
    if (!Globals::playerStats.hasAgreedTerms) return; // the terms panel waits, without a time limit
    if (panelTerms) panelTerms->SetActive(false);
    FadeUpdate(kFadeFrom);
    fading = true;
    engine::Tween& fade = world->Tweens().Value(gameObject(), kFadeFrom, kFadeTo, kFadeDuration);
    fade.delay = kFadeDelay;
    fade.ease = engine::EaseType::Linear;
    fade.name = "FadeUpdate";
    fade.onUpdate = [this](float v) { FadeUpdate(v); };
    fade.onComplete = [this] { FadeComplete(); };
}

void LogoManager::FadeUpdate(float val) {
    logoAlpha = std::fabs(std::cos(val * engine::Mathf::Deg2Rad));
    // The drawn logo keeps its own colours; its alpha fades it with everything on it.
    if (imgZemvar)
        if (auto* sprite = imgZemvar->GetComponent<engine::Sprite>()) sprite->alpha = logoAlpha;
}

void LogoManager::FadeComplete() {
    fading = false;
    // Straight to the loading scene: the first request has no target, so it goes to the main scene.
    gameObject()->world()->LoadScene("loadingScene");
}

void LogoManager::OnStartButtonClicked() {
    Globals::playerStats.hasAgreedTerms = true;
    SaveManager::SavePlayerTerms();
    if (panelTerms) panelTerms->SetActive(false);
    gameObject()->world()->LoadScene("loadingScene");
}

} // namespace game
