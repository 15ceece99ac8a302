/*
 * Maps sensitivity linearly onto a divisor that stays above zero: 0.5 gives 0.65.
 */
#include "game/core/ControlSettings.h"

namespace game {

namespace {
constexpr float kSensitivitySpan = 0.5f;
constexpr float kMinimumCoeff = 0.4f;
} // namespace

float ControlSettings::GetSensitivityCoeff() const {
    return (1 - sensitivity) * kSensitivitySpan + kMinimumCoeff;
}

} // namespace game
