#pragma once
// The templates of the boss fights: the gunboat and the gunship, in the order they come, the
// plane's own shells with their muzzle flash, and the bosses' hit and death blasts.
namespace engine {
class World;
}

namespace content {

namespace boss_templates {
constexpr const char* kBossBoat = "Bosses/BossBoat";
constexpr const char* kBossHelicopter = "Bosses/BossHelicopter";
constexpr const char* kPlaneAmmo = "Handicaps/PlaneAmmo";
constexpr const char* kPlaneMuzzle = "Effects/PlaneMuzzle";
constexpr const char* kBossHit = "Effects/BossHit";
constexpr const char* kBossBlast = "Effects/BossBlast";
constexpr const char* kBossBlastBiggest = "Effects/BossBlastBiggest";
} // namespace boss_templates

// Registers them with the world; the caller registers the boat wake it names first.
void RegisterBossTemplates(engine::World& world, const char* boatWakeTemplate);

} // namespace content
