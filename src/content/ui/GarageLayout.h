#pragma once
// The garage's screens: the frame (tabs, back, money, play), the planes tab (stats card with the
// five upgrades and the repair, plane name and hint, previous/next buttons, lock panel) and the
// shop tab (the twelve abilities), the best score, the missions pop-up, and the row of plane models the camera slides along.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::GarageLayout {

// Sparkles above the missions pop-up, the awards' backdrop and cards above them.
constexpr int kMissionsSparklesDepth = 690;
constexpr int kMissionsAwardDepth = 700;
constexpr const char* kMissionsAwardBackdrop = "panelGarageAwardBackdrop";

void Build(engine::World& world, engine::GameObject* manager);
// The missions pop-up with its level and rank, the award pop-ups and their sparkles.
void BuildMissions(engine::World& world, engine::GameObject* manager);
// The plane models in a row in front of the camera; returns the row ("Plane Carousel").
engine::GameObject* BuildCarousel(engine::World& world);

} // namespace content::GarageLayout
