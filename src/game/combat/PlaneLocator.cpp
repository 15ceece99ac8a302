/*
 * Finds the selected plane by tag and caches it until the scene load count changes or the object
 * is destroyed. Callers ask IsPlaneAvailable first, then call Track once a frame, then read
 * position, speed and heading. Without a flight model, the last two come from the velocity Track
 * measures.
 */
#include "game/combat/PlaneLocator.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"

namespace game {

bool PlaneLocator::IsPlaneAvailable(engine::World& world) {
    // The plane belongs to its scene while pooled units outlive it: after a scene change the
    // cached pointer is stale, and is dropped without being touched.
    if (planeObjTrans && sceneGeneration == world.SceneLoadCount() &&
        !planeObjTrans->gameObject()->IsDestroyed())
        return true;
    Forget();
    std::string tag = "Plane" + std::to_string(Globals::selectedPlane.index);
    engine::GameObject* plane = world.FindWithTag(tag);
    // Nothing is cached on a miss, so the next call searches again.
    if (!plane) return false;
    planeObjTrans = plane->transform();
    planeMover = plane->GetComponent<PlaneMover>();
    sceneGeneration = world.SceneLoadCount();
    return true;
}

void PlaneLocator::Forget() {
    planeObjTrans = nullptr;
    planeMover = nullptr;
    hasLast = false;
    velocity = engine::Vector3(0);
}

void PlaneLocator::Track(float dt) {
    if (!planeObjTrans) return;
    engine::Vector3 p = planeObjTrans->position();
    // The first sample has nothing to compare with and leaves velocity at zero. Moving 0.5 units
    // in 0.02 seconds gives 25.
    if (hasLast && dt > 0) velocity = (p - lastPosition) / dt;
    lastPosition = p;
    hasLast = true;
}

engine::Vector3 PlaneLocator::Position() const {
    return planeObjTrans ? planeObjTrans->position() : engine::Vector3(0);
}

float PlaneLocator::Speed() const {
    return planeMover ? planeMover->speed : engine::Vec::Magnitude(velocity);
}

engine::Vector3 PlaneLocator::LookDirection() const {
    if (planeMover) return planeMover->lookDirection;
    // Below 0.001 units per second the direction is meaningless, so the plane's forward axis is
    // used.
    if (engine::Vec::SqrMagnitude(velocity) > 1e-6f) return engine::Vec::Normalized(velocity);
    return planeObjTrans ? planeObjTrans->forward() : engine::Vec::Forward;
}

} // namespace game
