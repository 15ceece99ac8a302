#pragma once
// The run's event banner: a dark card at the top middle of the screen with a tick (mission done)
// or an "i" (information) at its left, the text, and on daily banners the reward with its coin
// or gem. Names are the ones game::EventDisplayer looks for; it parks the card above the screen.
namespace engine {
class World;
}

namespace content {

void BuildEventBanner(engine::World& world);

} // namespace content
