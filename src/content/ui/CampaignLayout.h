#pragma once
// The campaign button, in the more-games button's place on the main menu, and the starter-kit
// offer "panelStarterKit". Buttons call MenuCampaignManager by name.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::CampaignLayout {

// After the main menu is laid out: the button goes beside "btnMainMoreGames", the panel on the
// canvas at `depth`.
void Build(engine::World& world, engine::GameObject* manager, int depth);

} // namespace content::CampaignLayout
