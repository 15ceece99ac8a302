/*
 * Turns the object in its own space, scaled by frame time to keep the speed steady.
 */
#include "game/combat/PowerUpRotator.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void PowerUpRotator::Update() {
    transform()->Rotate(rotateAxis * (rotateSpeed * engine::Time::deltaTime()), engine::Space::Self);
}

} // namespace game
