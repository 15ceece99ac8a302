#pragma once
// Builds the "Audio Manager" object: a child sound source per sound with its synthesized clip,
// and the manager that plays them. Built once per process; later calls return the same object.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

engine::GameObject* BuildAudioManager(engine::World& world);

} // namespace content
