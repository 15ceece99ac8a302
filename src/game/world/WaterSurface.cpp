/*
 * Bobs the water and drifts the foam on sine waves of the game time, adding each offset to the
 * rest position captured in Awake so that movement does not accumulate from frame to frame.
 */
#include "game/world/WaterSurface.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

namespace {
// Swings between -1 and 1 and repeats every `period` seconds; a quarter of a period in, it is 1.
float Wave(float time, float period) { return std::sin(time * 2 * engine::Mathf::PI / period); }
} // namespace

void WaterSurface::Awake() {
    if (!water) water = transform()->Find("Water");
    if (!foam) foam = transform()->Find("Foam");
    if (water) waterRest = water->localPosition();
    if (foam) foamRest = foam->localPosition();
}

engine::Vector3 WaterSurface::SurfaceOffset(float time) { return {0, kSwellHeight * Wave(time, kSwellPeriod), 0}; }

// The foam shares the water's swell term, so both rise and fall together.
engine::Vector3 WaterSurface::FoamOffset(float time) {
    return {kDriftAlong * Wave(time, kDriftAlongPeriod), kSwellHeight * Wave(time, kSwellPeriod),
            kDriftAcross * Wave(time + 1.3f, kDriftAcrossPeriod)};
}

void WaterSurface::Update() {
    const float time = engine::Time::time();
    if (water) water->SetLocalPosition(waterRest + SurfaceOffset(time));
    if (foam) foam->SetLocalPosition(foamRest + FoamOffset(time));
}

} // namespace game
