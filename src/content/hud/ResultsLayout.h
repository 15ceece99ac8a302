#pragma once
// The results on the game-over panel: the three mission rows with their successors, the level
// with its experience bar and the rank badge; and above the panel the level and rank award
// pop-ups, their backdrop and the video offer. Names are the ones game::MissionGUIManager
// looks for.
namespace engine {
class Transform;
class World;
} // namespace engine

namespace content {

// The results column inside the popup card, centred on `x`.
void BuildPopupResults(engine::World& world, engine::Transform* card, float x);
void BuildResultsAwards(engine::World& world);

} // namespace content
