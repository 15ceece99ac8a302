#pragma once
// The mission-completed stamp: it slams down from fifteen times its size onto the mission panel,
// then sparkles, sounds a hit and an explosion, shakes the panel and reddens its background.
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Sprite;
class ParticleSystem;
} // namespace engine

namespace game {

class AudioManager;

class MenuMissionOkTweener : public engine::Component {
  public:
    static constexpr float kStartScale = 15;
    static constexpr float kTimeDivisor = 2.5f;
    static constexpr float kHiddenHeight = 30000;
    static constexpr engine::Color kStampedColor{0.7f, 0.1f, 0.1f, 1};

    engine::GameObject* backgroundPanel = nullptr; // set by the scene
    engine::Sprite* backgroundPanelScript = nullptr;
    engine::Vector3 originPoint{0}, originScale{1};
    std::function<void()> panelShaker;
    engine::ParticleSystem* sparkles = nullptr;
    engine::Transform* sparklesTrans = nullptr;
    engine::Transform* trans = nullptr;
    AudioManager* audioManager = nullptr;

    void Start() override;
    void OnDestroy() override;
    void MoveIn();
    void MoveInStarted();
    void UpdateScale(const engine::Vector3& value);
    void MoveInCompleted();

  private:
    int tweenId = 0;
};

} // namespace game
