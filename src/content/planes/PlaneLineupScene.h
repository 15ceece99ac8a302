#pragma once
// A scene that lines up all fifteen planes on a runway, cheapest first, for a look at the
// models side by side ("planeLineupScene").
namespace engine {
class World;
}

namespace content {

void BuildPlaneLineupScene(engine::World& world);

} // namespace content
