#pragma once
// How every enemy unit finds the player's plane: lazily, by the tag "Plane" followed by the
// selected plane's index, caching its transform and flight model once found. Speed and heading
// come from the flight model; a plane without one is followed from frame to frame instead.
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace game {

class PlaneMover;

class PlaneLocator {
  public:
    engine::Transform* planeObjTrans = nullptr;
    PlaneMover* planeMover = nullptr;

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
