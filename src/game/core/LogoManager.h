#pragma once
// The first scene: loads the language, waits on the terms panel until the player has agreed
// once, then fades the logo in and out and moves on to the loading scene.
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace game {

class LogoManager : public engine::Component {
public:
    static constexpr float kFadeFrom = -90.0f;
    static constexpr float kFadeTo = 90.0f;
    static constexpr float kFadeDelay = 0.2f;
    static constexpr float kFadeDuration = 2.3f;
    static constexpr int kLogoSleepTimeout = 180;

    engine::GameObject* imgZemvar = nullptr;
    engine::GameObject* panelTerms = nullptr;

    void Awake() override;
    void Start() override;
    void FadeUpdate(float val);
    void FadeComplete();
    void OnStartButtonClicked();
    float LogoAlpha() const { return logoAlpha; }
    bool IsFading() const { return fading; }

private:
    float logoAlpha = 0;
    bool fading = false;
};

} // namespace game
