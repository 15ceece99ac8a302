/*
 * Spins its object each frame by the speed of the nearest PlaneMover above it, or by a fixed one.
 */
#include "game/flight/PropellerSpinner.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"

namespace game {

void PropellerSpinner::Start() {
    for (engine::Transform* t = transform()->parent(); t && !mover; t = t->parent())
        mover = t->gameObject()->GetComponent<PlaneMover>();
}

void PropellerSpinner::Update() {
    float speed = kShowSpeed;
    // A disabled mover counts as a plane on show, turning at 120 * 7 = 840 degrees a second.
    if (mover && mover->enabled()) {
        if (!Globals::selectedPlane.isAlive) return;
        speed = mover->speed;
    }
    transform()->Rotate({0, 0, engine::Time::deltaTime() * speed * kDegreesPerSpeedUnit});
}

} // namespace game
