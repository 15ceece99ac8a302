#include "game/menu/MenuStartScreen.h"

#include "game/core/Utility.h"

namespace game {

void MenuStartScreen::OnPlayClicked() { Utility::StartGame(); }

} // namespace game
