/*
 * Tests a wanted scale against the last applied one with a tolerance of 0.0001, so slow drift
 * still adds up to a change.
 */
#include "game/menu/AppliedScale.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace game {

bool AppliedScale::Differs(float scale) const { return std::fabs(scale - applied) >= 1e-4f; }

void AppliedScale::Apply(engine::Transform* transform, float scale) {
    applied = scale;
    transform->SetLocalScale({scale, scale, transform->localScale().z});
}

} // namespace game
