#pragma once
// The store's confirm sheet: a card at the bottom of the screen, above everything of the game.
namespace engine {
class World;
} // namespace engine

namespace content::StoreConfirmLayout {

void Build(engine::World& world);

} // namespace content::StoreConfirmLayout
