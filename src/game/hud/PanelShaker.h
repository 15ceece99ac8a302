#pragma once
// Shakes a UI panel for a moment when awards land: each frame the panel stands at a random point
// around its place, the spread dying away at a steady rate. The shake is measured as on the
// original screens, where the UI's height is two world units; here it is applied in UI units.
// Its random points come from its own small generator, so a shake never moves a run's sequence.
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace game {

class PanelShaker : public engine::Component {
public:
    static constexpr float kShakeIntensity = 0.05f;
    static constexpr float kUiUnitsPerWorldUnit = 384; // half the UI's 768-unit height

    float shakeSmoothTimeCoeff = 40;
    float shakeDecay = 0.09f; // per second
    float shakeIntensity = -1; // below 0: still
    engine::Vector3 originPosition{0};

    void Start() override;
    void Update() override;
    void Shake();
    bool IsShaking() const { return shakeIntensity >= 0; }

private:
    engine::Vector3 InsideUnitSphere();
    uint32_t rng = 0x2545f491u;
};

} // namespace game
