#pragma once
// The player's plane's effects, as templates its effects component copies on the run's first
// frame: the nitro flame, the side fire with its smoke, the burning wreck, and the blasts of a
// hit and of a death.
namespace engine {
class World;
}

namespace content::plane_effects {

constexpr const char* kNitro = "Effects/PlaneNitro";
constexpr const char* kFire = "Effects/PlaneFire";
constexpr const char* kBurningFire = "Effects/PlaneBurningFire";
constexpr const char* kHitBlast = "Effects/PlaneHitBlast";
constexpr const char* kBigBlast = "Effects/PlaneBigBlast";
constexpr const char* kBiggestBlast = "Effects/PlaneBiggestBlast";

void Register(engine::World& world);

} // namespace content::plane_effects
