#pragma once
// Flies a run as a sensible player would, through the controller axes and fire button: it moves
// to the turning side before each corner and back to the middle between corners, steers around
// what stands in its way, picks up fuel (and coins and gems when it costs nothing), and fires at
// enemies and bosses ahead. It looks only at what the player sees: the track, the plane and the
// objects ahead of it.
// The novice plays as a newcomer would: it knows of a corner only from what the screen shows
// (the HUD's corner warning, or the bend once it is out of the fog), sees hazards and items only
// inside the fog, acts half a second late, and steers with on/off keys.
#include <array>
#include <vector>

#include "engine/input/Input.h"
#include "game/world/TerrainDirection.h"

namespace engine {
class Collider;
class GameObject;
class World;
} // namespace engine

namespace game {

class HelicopterHover;
class ItemHandler;
class LandscapeManager;
class PlaneMover;

class CornerWarning;

class BotPilot : public engine::InputSource {
public:
    enum class Skill { Expert, Novice };
    static constexpr float kNoviceReactionSeconds = 0.5f;
    static constexpr float kNoviceKeyPress = 1.2f;   // this far off its aim, a novice presses a key
    static constexpr float kNoviceKeyRelease = 0.3f; // and lets go once this close
    // A bend reads once the fog hides no more than half of it.
    static constexpr float kBendReadFog = 0.5f;
    // Where the bot may put the plane, across and up from the track.
    static constexpr float kCornerOffset = 6.5f;   // well past the side threshold of a turn
    static constexpr float kCornerMinOffset = 4.5f;
    static constexpr float kPrepareSeconds = 1.8f; // a corner this close ahead: go to its side
    static constexpr float kLookAheadSeconds = 2.2f;
    static constexpr float kSteerGain = 0.6f;
    static constexpr float kControllerScale = 0.75f; // what the input manager makes of a full axis
    static constexpr float kPlaneHalfWidth = 2.8f;
    static constexpr float kPlaneHalfHeight = 1.3f;
    static constexpr float kPlaneHalfLength = 2.8f;
    static constexpr float kFireRange = 320;
    static constexpr float kMaxHazardSpeed = 800; // a faster jump is a pooled object put in place
    static constexpr float kMinClosingSpeed = 20;
    static constexpr float kAimWeight = 2.0f; // lining the guns up with a boss beats a coin

    static constexpr size_t kExpectedObjects = 256; // enough that steady flight never grows a list

    explicit BotPilot(engine::World& world, Skill skill = Skill::Expert);
    void Poll(engine::InputState& state) override;

    // What the bot is aiming for this frame, across and up from the track.
    float TargetStrafe() const { return lastLateral; }
    float TargetElevation() const { return lastVertical; }
    TerrainDirection PendingCorner() const { return pendingCorner; }

private:
    struct Hazard {
        engine::Collider* collider;
        float along;              // distance ahead along the track
        engine::Vector3 velocity; // shells, missiles and diving planes come at the plane
        const HelicopterHover* hover = nullptr; // a swaying helicopter: where it will be is known
    };
    struct Sighting {
        const engine::GameObject* object;
        engine::Vector3 position;
    };
    struct Pickup {
        engine::Vector3 position;
        float along;
        float worth;
    };

    struct Plan {
        float time;
        float lateral, vertical;
    };

    bool FindPlane();
    TerrainDirection FindPendingCorner() const;
    TerrainDirection SeenCorner() const;
    float VisibleDistance() const;
    float BendReadDistance() const;
    // The novice's keys: what it planned half a second ago, held on or off.
    void PressKeys(engine::InputState& state);
    static float Key(float aim, float now, float held);
    void GatherHazards();
    void GatherPickups();
    void Choose();
    float Cost(float lateral, float vertical) const;
    // Where the plane would be across and up, `seconds` from now, on its way to a target.
    engine::Vector3 Predict(float lateral, float vertical, float seconds, float along) const;
    bool Blocked(const engine::Collider& collider, const engine::Vector3& point) const;
    engine::Vector3 VelocityOf(const engine::GameObject* object, const engine::Vector3& position) const;
    float Along(const engine::Vector3& p) const;

    engine::World& world;
    Skill skill;
    std::array<Plan, 64> plans{}; // a ring: more than half a second of frames
    int planCount = 0, planHead = 0;
    float heldHorizontal = 0, heldVertical = 0;
    PlaneMover* mover = nullptr;
    LandscapeManager* landscape = nullptr;
    ItemHandler* items = nullptr;
    const CornerWarning* warning = nullptr;
    int sceneLoads = -1;
    void AimAt(const engine::Vector3& bossPosition);
    // How far a swaying helicopter will have moved in `seconds`.
    engine::Vector3 HoverShift(const HelicopterHover& hover, float seconds) const;

    TerrainDirection pendingCorner = TerrainDirection::Straight;
    std::vector<Hazard> hazards;
    std::vector<Sighting> sightings, lastSightings; // where each hazard was, to see it move
    std::vector<Pickup> pickups;
    std::vector<engine::Collider*> colliderScratch;
    float lastLateral = 0;
    float lastVertical = 0;
    bool enemyAhead = false;
    // The boss being fought, across and up from the track, when there is one to aim at.
    bool hasBossTarget = false;
    float bossLateral = 0, bossVertical = 0;
};

} // namespace game
