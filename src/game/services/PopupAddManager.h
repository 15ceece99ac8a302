#pragma once
// The rule for the pop-up interstitial on entering the menu and after a run, and the request
// to load the next one.
#include "game/services/PopupAddType.h"

namespace game {

class PopupAddManager {
  public:
    // Shows an interstitial when every rule allows it: not a weak device, no remove-ads, a run
    // started in this process, the spacing passed, one loaded. True when it was shown.
    static bool ShowPopupAd(PopupAddType adType);
    static void CacheAdmobInterstitial();
};

} // namespace game
