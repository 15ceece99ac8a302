#pragma once
// The templates of collectibles, obstacles, enemies, their shells and missiles and the flashes
// and blasts, and the pool managers on "Main Manager" that copy them.
//
// Terrain pieces ask for a handicap with a marker under "HandicapPositions" whose tag is one of
// the tags below; the marker is a point on the track at flight height (as the item markers
// are) with the ground kGroundDepth below it, turned the way the track runs. Yachts belong on
// water; every other kind on land.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

namespace handicap_tags {
constexpr const char* kRock = "Rock";
constexpr const char* kWall = "Wall";
constexpr const char* kBridge = "Bridge";
constexpr const char* kTurret = "Turret";
constexpr const char* kMissileLauncher = "MissileLauncher";
constexpr const char* kKamikaze = "Kamikaze";
constexpr const char* kHelicopter = "Helicopter";
constexpr const char* kYacht = "Yacht";
} // namespace handicap_tags

// Registers every combat template with the world; a second call changes nothing.
void RegisterCombatTemplates(engine::World& world);
// Adds the handicap pool manager, then the item pool manager, with their templates, to the
// object "Main Manager"; the main manager creates the pools on its first frame.
void AddPools(engine::GameObject* mainManager);
// Gives a plane its contact handler, its shield handler and the shield bubble "Shield"; adds a
// trigger volume when the plane has none.
void AddPlaneCombat(engine::GameObject* plane);

} // namespace content
