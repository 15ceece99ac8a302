#pragma once
// The 3D scene behind the menu: three forest pieces scrolling under a gently bobbing camera in
// the game's sky and fog, so the menu looks out over the land a run flies across.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::MenuBackdrop {

constexpr float kScrollSpeed = 60; // units a second, about a plane's cruising speed
constexpr float kCameraHeight = 26;
constexpr float kBobbingAmount = 0.6f;

void Build(engine::World& world, engine::GameObject* manager);

} // namespace content::MenuBackdrop
