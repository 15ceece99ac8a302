#pragma once
// What the advertising network draws: the full-screen ad above everything of the game, and the
// top banner strip below the message box.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::AdLayout {

// Builds both and puts their controller (AdPanel) on `host`.
void Build(engine::World& world, engine::GameObject* host);

} // namespace content::AdLayout
