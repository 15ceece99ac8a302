#pragma once
// The menu scene's screens: the main menu, the settings and info pop-ups, the difficulty menu,
// the steering question, the dimming layers and the start fade. Objects carry the names the menu
// controllers look up; buttons call their handlers by name.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::MenuLayout {

constexpr int kDimDepth = 500;
constexpr int kPopupDepth = 600;
constexpr int kEntryFadeDepth = 9000;
constexpr int kStartFadeDepth = 20000; // above the message box
// The coin and gem pills in the top corners (250 wide, 24 from the edge), with a gap: what a row
// across the top of the screen leaves them.
constexpr float kTopCountersWidth = 2 * (24 + 250 + 12);

void Build(engine::World& world, engine::GameObject* manager);
void BuildStartFade(engine::World& world);
// The chosen plane's values go into the run's record and the choice is saved, as the garage's
// play button does; the menu calls it while there is no garage.
void PrepareSelectedPlane();

} // namespace content::MenuLayout
