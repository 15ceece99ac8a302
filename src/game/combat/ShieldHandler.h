#pragma once
// Runs the plane's current power mode: times it, colours and blinks the bubble around the plane
// in the last seconds, and slides the mode's HUD panel with its time bar in and out.
#include <array>

#include "engine/scene/Component.h"
#include "game/combat/ShieldGUIMode.h"
#include "game/combat/ShieldGroup.h"
#include "game/core/ShieldMode.h"

namespace engine {
struct Material;
class GameObject;
} // namespace engine

namespace game {

class ShieldHandler : public engine::Component {
  public:
    static constexpr int kModeCount = 9;
    static constexpr float kWearingOffWindow = 3.0f;
    static constexpr float kBlinkInterval = 0.1f;
    static constexpr float kPanelHiddenFactor = 2.4f; // panels rest at this many left edges off screen
    static constexpr float kPanelSlideSpeed = 3.0f;   // left edges per second
    static constexpr float kPanelSnap = 0.01f;
    static constexpr float kPowerUpBaseTime = 10.0f;
    static constexpr float kPowerDownBaseTime = 22.0f;
    static constexpr float kTimePerUpgrade = 1.5f;
    static constexpr float kDefaultScreenLeft = -512.0f;

    engine::Material* shieldMat = nullptr;
    engine::GameObject* shield = nullptr;
    float shieldWearOffTimer = 0;
    ShieldMode oldShieldMode = ShieldMode::NoShield;
    float shieldBlinkTimer = 0;
    ShieldGUIMode guiMode = ShieldGUIMode::Ready;
    ShieldGroup* activeShieldGroup = nullptr;
    ShieldGroup* pendingShieldGroup = nullptr;
    std::array<ShieldGroup, kModeCount> shields{}; // by mode; NoShield has none
    float uiScreenLeft = kDefaultScreenLeft;
    float shieldBaseAlpha = 1; // the bubble's own see-through, kept under every mode's colour
    bool wasAlive = true;      // for the run tally: the frame the plane dies

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetShieldMode(ShieldMode mode);
    void SetShieldColor(float r, float g, float b, float a);
    ShieldGroup* GroupFor(ShieldMode mode);
    // A mode's duration with the player's upgrades as they stand.
    static float WearOffTimeFor(ShieldMode mode);

  private:
    void BuildGroups();
    void RunClock(ShieldMode mode, float dt);
    void UpdateGUI(ShieldMode mode, float dt);
};

} // namespace game
