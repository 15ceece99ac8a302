#pragma once
// The chevron boards that mark a bend, as racing tracks mark theirs: a gantry across the track at
// the corner piece's entry, above the plane's flying band, with signal-yellow chevrons pointing
// the way. Built for a right-hand bend (a left one is its mirror image), unlit and drawn through
// the fog so they read from the moment the piece is laid. game::CornerWarning places them.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

engine::GameObject* BuildCornerMarks(engine::World& world);

} // namespace content
