/*
 * Holds a diver on its marker, then steers it at the plane in a charge that ends only when the
 * component is disabled. Each Update tracks the plane first, then either aims and waits or turns
 * the heading, moves along it and rolls. Nothing moves while the plane is unavailable or dead.
 */
#include "game/combat/KamikazeDiver.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"

namespace game {

void KamikazeDiver::Update() {
    if (!plane.IsPlaneAvailable(*gameObject()->world()) || !Globals::selectedPlane.isAlive) return;
    float dt = engine::Time::deltaTime();
    plane.Track(dt);
    engine::Transform* t = transform();
    engine::Vector3 toPlane = plane.Position() - t->position();
    float distance = engine::Vec::Magnitude(toPlane);
    if (!charging) {
        // Waiting on its marker, it keeps its nose on the plane.
        engine::Vector3 flat{toPlane.x, 0, toPlane.z};
        // With the plane straight above or below, the flat vector has no direction to look along,
        // so the old rotation stays.
        if (engine::Vec::SqrMagnitude(flat) > 1e-6f) t->SetRotation(engine::Quat::LookRotation(flat));
        if (distance > triggerDistance) return;
        charging = true;
        heading = engine::Vec::Normalized(toPlane);
    }
    // Only while the plane is still ahead of it: once past, it flies on and away.
    bool ahead = glm::dot(toPlane, heading) > 0;
    if (ahead && distance > commitDistance) {
        engine::Quaternion from = engine::Quat::LookRotation(heading);
        engine::Quaternion to = engine::Quat::LookRotation(toPlane);
        // At 25 degrees per second, a 0.02 s frame turns the heading by at most 0.5 degrees.
        heading = engine::Quat::RotateTowards(from, to, turnRate * dt) * engine::Vec::Forward;
    }
    t->SetPosition(t->position() + heading * speed * dt);
    roll = engine::Mathf::Repeat(roll + spinSpeed * dt, 360.0f);
    // The roll is multiplied on the right, so it spins about the nose and leaves the heading
    // alone.
    t->SetRotation(engine::Quat::LookRotation(heading) * engine::Quat::Euler(0, 0, roll));
}

void KamikazeDiver::OnDisable() {
    charging = false;
    roll = 0;
    plane.Forget();
}

} // namespace game
