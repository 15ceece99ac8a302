#pragma once
// The eight power-mode panels of the run's HUD: a card with the mode's colour, its name and the
// time bar the shield handler empties. They wait off screen to the left; the shield handler
// slides the active one in.
namespace engine {
class Transform;
class World;
} // namespace engine

namespace content {

// Builds the panels under `parent`, or under a screen-filling panel of their own when null.
void BuildShieldPanels(engine::World& world, engine::Transform* parent);

} // namespace content
