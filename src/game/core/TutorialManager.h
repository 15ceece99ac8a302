#pragma once
// Which one-time in-run tutorials the player has already been shown.
namespace game {

struct TutorialManager {
    bool shownPutFingerTutorial = false;
    bool shownMoveHorizontalTutorial = false;
    bool shownMoveVerticalTutorial = false;
    bool shownTurnLeftTutorial = false;
    bool shownTurnRightTutorial = false;
    bool shownLowFuelTutorial = false;
    bool shownFuelAheadTutorial = false;
    bool shownLowHitPointTutorial = false;
    bool shownLowArmorTutorial = false;
    bool shownBossTutorial = false;
    bool shownBossTutorial2 = false;
    bool shownPowerUpTutorial = false;
    bool shownPowerDownTutorial = false;
};

} // namespace game
