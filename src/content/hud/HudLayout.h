#pragma once
// The run's screens: the HUD (bars at the top left, score, distance, coins and gems at the top
// right beside the pause button, warnings, the new-best banner and the countdown in the
// middle), the dimming background, the pause / game-over popup and the save-me offer. Names
// are the ones game::InGameMenuManager looks for; it wires the buttons and hides what waits.
namespace engine {
class World;
}

namespace content {

void BuildHud(engine::World& world);
void BuildPopupMenu(engine::World& world);
void BuildSaveMePanel(engine::World& world);
void BuildBossTutorials(engine::World& world);

} // namespace content
