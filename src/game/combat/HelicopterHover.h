#pragma once
// Keeps an enemy helicopter alive in the air: it bobs, slides from side to side across the
// track and turns to face the plane, so its gun has to be dodged rather than memorised.
#include "engine/scene/Component.h"
#include "game/combat/PlaneLocator.h"

namespace game {

class HelicopterHover : public engine::Component {
  public:
    float bobHeight = 1.2f;
    float bobPeriod = 2.2f;    // seconds
    float swayWidth = 7.0f;    // units either side of its marker
    float swayPeriod = 4.0f;   // seconds
    float tiltPerSway = 12.0f; // bank while sliding, degrees at full speed

    float elapsed = 0;
    engine::Vector3 anchor{0};
    bool anchored = false;
    PlaneLocator plane;

    void Update() override;
    void OnDisable() override;
};

} // namespace game
