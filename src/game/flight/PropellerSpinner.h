#pragma once
// Turns a propeller about its own forward axis: with the flying plane's speed while it is alive,
// at an idle rate on a plane that is only on show.
#include "engine/scene/Component.h"

namespace game {

class PlaneMover;

class PropellerSpinner : public engine::Component {
public:
    static constexpr float kDegreesPerSpeedUnit = 7;
    static constexpr float kShowSpeed = 120; // a plane on show turns over as if cruising

    void Start() override;
    void Update() override;

private:
    PlaneMover* mover = nullptr;
};

} // namespace game
