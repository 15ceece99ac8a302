/*
 * On enable, looks for the Rigidbody that moves this collider, from its own object up through the
 * parents, and registers it with the world's physics; disabling takes it out again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {

void Collider::OnEnable() {
    body = nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if ((body = t->gameObject()->GetComponent<Rigidbody>())) break;
    gameObject()->world()->Physics().Add(this);
}

void Collider::OnDisable() { gameObject()->world()->Physics().Remove(this); }

} // namespace engine
