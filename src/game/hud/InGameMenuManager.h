#pragma once
// The in-run menu: what happens when a run ends, and the restart and home choices.
#include "engine/scene/Component.h"

namespace game {

class InGameMenuManager : public engine::Component {
public:
    bool isGameOverShown = false;

    void OnGameOver();
    void OnPopupMenuRestartClicked();
    void OnPopupMenuHomeClicked();
};

} // namespace game
