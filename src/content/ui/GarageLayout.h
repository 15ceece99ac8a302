#pragma once
// The garage's screens: the frame (tabs, back, money, play), the planes tab (stats card with the
// five upgrades and the repair, plane name and hint, previous/next buttons, lock panel) and the
// shop tab (the twelve abilities), and the row of plane models the camera slides along.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::GarageLayout {

void Build(engine::World& world, engine::GameObject* manager);
// The plane models in a row in front of the camera; returns the row ("Plane Carousel").
engine::GameObject* BuildCarousel(engine::World& world);

} // namespace content::GarageLayout
