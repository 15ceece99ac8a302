#include "engine/render/QualitySettings.h"

#include "engine/math/Mathf.h"

namespace engine {

int QualitySettings::level = 1;
float QualitySettings::particleScale = 1.0f;
bool QualitySettings::shadows = true;
float QualitySettings::fogDistanceScale = 1.0f;
float QualitySettings::renderScale = 1.0f;

void QualitySettings::SetQualityLevel(int newLevel) { level = Mathf::Clamp(newLevel, 0, kLevelCount - 1); }

} // namespace engine
