#pragma once
// The boss fight's widgets in the run: the health panel at the top ("panelBoss" with the
// pulsing "lblBoss" and the bar "progBossHealth"), the fire-at-will and cease-fire banner
// "lblBossWarning", and the gem reward "panelBossReward" with "lblBossRewardValue" that flies
// from the middle of the screen to its right edge. The boss manager finds them by name.
namespace engine {
class World;
class Transform;
} // namespace engine

namespace content {

// Builds them under `parent`, or under a full-screen panel of their own when it is null.
void BuildBossPanels(engine::World& world, engine::Transform* parent = nullptr);

} // namespace content
