#pragma once
// The fifteen plane templates "Airplane0".."Airplane14": the model with its propellers, trails,
// marker points, collider, shadow, catalogue values, flight model and follow camera, tagged
// "Plane" followed by the index.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

void RegisterPlaneTemplates(engine::World& world);
// Builds plane `index` as the template does; `flying` false leaves out the flight model and the
// camera, for a plane that is only shown.
engine::GameObject* BuildPlane(engine::World& world, int index, bool flying = true);

} // namespace content
