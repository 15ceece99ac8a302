#pragma once
// Registers every authored scene and template with the world.
namespace engine {
class World;
class InputSource;
} // namespace engine

namespace content {

void RegisterAll(engine::World& world);
// The pilot the bot flies with; owned by the content layer, valid for the whole process.
engine::InputSource* CreateBotPilot(engine::World& world);

} // namespace content
