#pragma once
// The game-services platform's own screens, over everything of the menu: the leaderboard's
// best runs and the achievements with their progress, each on a card with a Close button.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::GameServicesLayout {

// The Close buttons call the overlay on `manager`.
void Build(engine::World& world, engine::GameObject* manager);

} // namespace content::GameServicesLayout
