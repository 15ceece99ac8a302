#pragma once
// The corner warning on the HUD: a chevron panel at each side of the screen, level with the
// plane and clear of the counters and the banner column, named as game::CornerWarning looks
// for them.
namespace engine {
class World;
}

namespace content {

void BuildCornerWarning(engine::World& world);

} // namespace content
