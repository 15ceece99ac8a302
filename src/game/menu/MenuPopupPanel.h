#pragma once
// The menu's twelve pop-up panels, in the order the clean-up and the back key visit them.
namespace game {

enum class MenuPopupPanel : int {
    Store,
    Calibration,
    Controls,
    InitialControls,
    GooglePlayPopup,
    RateUsPopup,
    LevelAward,
    RankAward,
    Settings,
    StarterKit,
    Info,
    PopupMenu,
    Count
};

} // namespace game
