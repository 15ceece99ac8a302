#pragma once
// How every enemy unit finds the player's plane: lazily, by the tag "Plane" followed by the
// selected plane's index, caching its transform once found. It also follows the plane's motion
// from frame to frame, which gives speed and heading for a plane that flies by itself.
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace game {

class PlaneLocator {
public:
    engine::Transform* planeObjTrans = nullptr;

    // True once the plane is known; looks it up while it is not.
    bool IsPlaneAvailable(engine::World& world);
    void Forget();
    // Once per frame, by the unit that owns this locator.
    void Track(float dt);
    engine::Vector3 Position() const;
    float Speed() const;                   // forward speed, units per second
    engine::Vector3 LookDirection() const; // flight direction

private:
    int sceneGeneration = -1;
    bool hasLast = false;
    engine::Vector3 lastPosition{0};
    engine::Vector3 velocity{0};
};

} // namespace game
