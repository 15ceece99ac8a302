#pragma once
// The in-run menu: the game-over popup with the run's figures, and the restart and home choices.
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class InGameMenuManager : public engine::Component {
public:
    engine::GameObject* panelPopupMenuObj = nullptr;
    engine::Label* lblPopupMenuScoreValue = nullptr;
    engine::Label* lblPopupMenuDistanceValue = nullptr;
    engine::Label* lblPopupMenuCoinsValue = nullptr;
    engine::GameObject* lblPopupMenuHighScore = nullptr;
    bool isGameOverShown = false;

    void Awake() override;
    void OnGameOver();
    void OnPopupMenuRestartClicked();
    void OnPopupMenuHomeClicked();

private:
    void ShowFigures(bool newBest);
    void SaveRunProfile();
};

} // namespace game
