/*
 * Keeps the current rendering quality as static values, all of them overwritten from one table row
 * when a level is chosen.
 */
#include "engine/render/QualitySettings.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {
struct Preset {
    float particleScale;
    bool shadows;
    float fogDistanceScale;
    float renderScale;
    int antiAliasing;
};
// A software rasteriser draws every preset at full size without multisampling (GlesRenderer).
constexpr Preset kPresets[QualitySettings::kLevelCount] = {
    {0.5f, false, 0.75f, 0.75f, 0},
    {1.0f, true, 1.0f, 1.0f, 0},
    {1.0f, true, 1.0f, 1.0f, 4},
};
} // namespace

// These starting values repeat row 1 of the table, so readers see that preset before
// SetQualityLevel is first called; change both together.
int QualitySettings::level = 1;
float QualitySettings::particleScale = 1.0f;
bool QualitySettings::shadows = true;
float QualitySettings::fogDistanceScale = 1.0f;
float QualitySettings::renderScale = 1.0f;
int QualitySettings::antiAliasing = 0;

void QualitySettings::SetQualityLevel(int newLevel) {
    // Clamped because it indexes the table: 7 becomes 2 and -1 becomes 0.
    level = Mathf::Clamp(newLevel, 0, kLevelCount - 1);
    const Preset& p = kPresets[level];
    particleScale = p.particleScale;
    shadows = p.shadows;
    fogDistanceScale = p.fogDistanceScale;
    renderScale = p.renderScale;
    antiAliasing = p.antiAliasing;
}

} // namespace engine
