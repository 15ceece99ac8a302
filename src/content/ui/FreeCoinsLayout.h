#pragma once
// The free-coins tab of the garage (the two social rewards and the video, with the daily bonus
// tag), the rate-us and sign-in pop-ups of the main menu, and the red badges on the buttons they count for.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::FreeCoinsLayout {

// Into the garage's canvas, so build it after the garage.
void BuildFreeCoinsTab(engine::World& world, engine::GameObject* manager);
void BuildRateUsPopup(engine::World& world, engine::GameObject* manager);
// The sign-in pop-up: offered when a signed-out player asks for the leaderboard or achievements.
void BuildGooglePlayPopup(engine::World& world, engine::GameObject* manager);
// On the buttons they belong to, so build them after every screen.
void BuildBadges(engine::World& world);

} // namespace content::FreeCoinsLayout
