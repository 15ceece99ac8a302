#pragma once
// The message box's widgets: a full-screen dimmer that swallows presses, and a centred card with
// the message, the main button, a round close button and the free-game offer under it. Names
// are the ones game::MessageBoxManager looks for; it starts everything hidden.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// Draws above every other screen of the scene.
constexpr int kMessageBoxDepth = 10000;

// Builds the widgets at the root of the scene and returns the card ("panelMessageBox").
engine::GameObject* BuildMessageBoxLayout(engine::World& world);

} // namespace content
