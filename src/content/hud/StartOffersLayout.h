#pragma once
// The first seconds of a run: the row of offers at the top of the screen (no power-downs, head
// start, double coins, score booster, and a repair when the armour needs one) and the sparkle
// burst that crowns a new best. Names are the ones game::InGameMenuManager looks for.
namespace engine {
class World;
}

namespace content {

void BuildStartOffers(engine::World& world);
// Over the game-over popup, under the award backdrop.
constexpr int kRunSparklesDepth = 69;
void BuildSparkles(engine::World& world, int depth = kRunSparklesDepth);

} // namespace content
