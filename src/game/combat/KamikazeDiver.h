#pragma once
// Flies a kamikaze plane at the player: it waits on its marker until the plane comes within
// range, then charges head-on, turning after the plane only slowly and not at all in the last
// stretch, so a late sidestep still dodges it.
#include "engine/scene/Component.h"
#include "game/combat/PlaneLocator.h"

namespace game {

class KamikazeDiver : public engine::Component {
  public:
    float triggerDistance = 700.0f; // starts its charge inside this range
    float speed = 90.0f;            // units per second
    float turnRate = 25.0f;         // degrees per second while homing
    float commitDistance = 140.0f;  // stops homing inside this range
    float spinSpeed = 70.0f;        // slow roll while charging, degrees per second

    bool charging = false;
    engine::Vector3 heading{0, 0, 1};
    float roll = 0;
    PlaneLocator plane;

    void Update() override;
    void OnDisable() override;
};

} // namespace game
