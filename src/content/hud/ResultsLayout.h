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
// Where the award pop-ups sit: their backdrop (the cards just above it) and whether the video
// offer is built too (it belongs to the end of a run).
struct AwardsPlacement {
    const char* backdropName = "panelTransparency2";
    const char* shadeName = "transparentBackground2";
    int backdropDepth = 70;
    bool withVideoOffer = true;
};
void BuildResultsAwards(engine::World& world, const AwardsPlacement& placement = {});
// The offer of a video for coins at the end of a run, at `depth`.
void BuildVideoOffer(engine::World& world, int depth);

} // namespace content
