#pragma once
// Looks ahead of the plane for what it could hit and what it could pick up, and picks the spot
// within the plane's reach (strafe and climb around the track) that stays clear and collects the
// most. Used by the bot's pilot; reads the placed lists directly and allocates nothing.
#include <array>

#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

class HandicapHandler;
class HandicapPoolManager;
class ItemHandler;

struct LaneChoice {
    float strafe = 0;    // target sideways offset from the track, units
    float elevation = 0; // target height offset from the track, units
    bool threatAhead = false;
    float threatDistance = 0; // to the nearest threat in the plane's present path
};

// Where the plane is and how far it may move, in the frame of its track.
struct LaneFrame {
    engine::Vector3 position{0};
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 right{1, 0, 0};
    engine::Vector3 up{0, 1, 0};
    float strafe = 0, elevation = 0;       // where the plane is now in its box
    float minStrafe = -10, maxStrafe = 10; // a corner ahead narrows this to its side
    float maxElevation = 5.5f;
    float planeHalfWidth = 4.5f, planeHalfHeight = 1.5f;
    float speed = 150; // forward speed, units per second
    bool wantsFuel = true;
};

class CombatRadar {
  public:
    static constexpr float kThreatRange = 260;
    static constexpr float kPickupRange = 170;
    static constexpr float kSafetyMargin = 1.5f;
    static constexpr int kStrafeSteps = 9;
    static constexpr int kElevationSteps = 7;
    static constexpr int kMaxThreats = 96;
    static constexpr int kMaxPickups = 256;
    static constexpr float kShellSpeed = 200; // a turret's default; close enough for the others

    LaneChoice Choose(engine::World& world, const LaneFrame& frame);
    int ThreatCount() const { return threatCount; }
    int PickupCount() const { return pickupCount; }

  private:
    // A threat seen from the plane: its centre across and up, how far it reaches either way
    // (the plane's own size included) and how far ahead it is.
    struct Threat {
        float x, y, ex, ey, ahead;
    };
    struct Pickup {
        float x, y, value;
    };

    void FindReferences(engine::World& world);
    void Gather(const LaneFrame& f);
    // A moving threat is judged where it will cross the plane's path.
    void AddThreat(const LaneFrame& f, engine::GameObject* o,
                   const engine::Vector3& velocity = engine::Vector3(0));
    void AddPickup(const LaneFrame& f, const engine::GameObject* o, float value);
    float Score(const LaneFrame& f, float dx, float dy) const;

    HandicapHandler* handicaps = nullptr;
    ItemHandler* items = nullptr;
    HandicapPoolManager* pool = nullptr;
    int sceneGeneration = -1;
    std::array<Threat, kMaxThreats> threats{};
    std::array<Pickup, kMaxPickups> pickups{};
    int threatCount = 0, pickupCount = 0;
};

} // namespace game
