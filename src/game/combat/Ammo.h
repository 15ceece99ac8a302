#pragma once
// A turret shell in flight: its object and the unit direction it travels.
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
}

namespace game {

struct Ammo {
    engine::Transform* ammoTrans = nullptr;
    engine::Vector3 direction{0};

    Ammo() = default;
    Ammo(engine::Transform* ammoTransform, const engine::Vector3& dir)
        : ammoTrans(ammoTransform), direction(dir) {}
};

} // namespace game
