#pragma once
// The store pop-up "panelIAP": a row of coin packs, a row of gem packs, the one-time rows and
// the store's status texts. Buttons call MenuStoreManager by name.
namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

namespace content::StoreLayout {

void Build(engine::World& world, engine::Transform* canvas, engine::GameObject* manager, int depth);

} // namespace content::StoreLayout
