#pragma once
// Where a pop-up interstitial is asked for; the rule is the same for both.
namespace game {

enum class PopupAddType : int { MenuAd = 0, InGameAd = 1 };

} // namespace game
