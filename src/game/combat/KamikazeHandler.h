#pragma once
// A kamikaze plane's warning: its exclamation marks flash while the plane is still far, and its
// dive sound starts just before contact.
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/PlaneLocator.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioManager;

class KamikazeHandler : public engine::Component {
  public:
    static constexpr float kSoundLeadTime = 1.3f;
    static constexpr float kBlinkDistance = 100.0f;
    static constexpr float kBlinkInterval = 0.2f;

    bool initialized = false;
    PlaneLocator plane;
    engine::Transform* kamikazeTrans = nullptr;
    AudioManager* audioManager = nullptr;
    bool audioPlayed = false;
    std::vector<engine::GameObject*> exclamations; // the direct children "Exclamation"
    float blinkTimer = 0;
    bool blink = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Initialize();
};

} // namespace game
