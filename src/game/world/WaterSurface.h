#pragma once
// Keeps the sea of a terrain piece moving: the surface swells slowly and the surf and white caps
// riding on it drift to and fro. Every piece follows the same clock, so neighbouring pieces swell
// as one. Moves transforms only; the meshes stay as built.
#include "engine/scene/Component.h"

namespace game {

class WaterSurface : public engine::Component {
public:
    static constexpr float kSwellHeight = 0.22f;
    static constexpr float kSwellPeriod = 5.0f;     // seconds
    static constexpr float kDriftAlong = 2.2f;      // units
    static constexpr float kDriftAcross = 1.6f;     // units
    static constexpr float kDriftAlongPeriod = 7.0f;
    static constexpr float kDriftAcrossPeriod = 9.5f;

    engine::Transform* water = nullptr; // the surface
    engine::Transform* foam = nullptr;  // surf and white caps

    void Awake() override;
    void Update() override;
    // Where the surface and the foam stand at game time `time`, in the piece's space.
    static engine::Vector3 SurfaceOffset(float time);
    static engine::Vector3 FoamOffset(float time);

private:
    engine::Vector3 waterRest{0}, foamRest{0};
};

} // namespace game
