#pragma once
// Builders of the game's five scenes.
namespace engine {
class World;
}

namespace content {

void BuildLogoScene(engine::World& world);
void BuildLoadingScene(engine::World& world);
void BuildMainScene(engine::World& world);
void BuildMenuScene(engine::World& world);
void BuildGameScene(engine::World& world);
// The hint panel the loading and main scenes share: "panelHints" with "imgHint0".. and "lblHint".
void BuildHintPanel(engine::World& world);

} // namespace content
