#pragma once
// Registers every authored scene and template with the world.
namespace engine {
class World;
class InputSource;
} // namespace engine

namespace content {

void RegisterAll(engine::World& world);
// The pilot the bot flies with (a newcomer's, or a sensible player's); owned by the content
// layer, valid for the whole process.
engine::InputSource* CreateBotPilot(engine::World& world, bool novice = false);

} // namespace content
