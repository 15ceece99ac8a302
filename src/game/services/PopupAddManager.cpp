#include "game/services/PopupAddManager.h"

#include "game/core/Globals.h"
#include "game/services/AdOrganizer.h"
#include "game/services/NxAdmobManager.h"

namespace game {

bool PopupAddManager::ShowPopupAd(PopupAddType) {
    // In this order: the spacing clock starts on the first check that reaches it.
    if (Globals::isCriticallyLowDevice || Globals::playerStats.hasPermanentRemoveAds) return false;
    if (Globals::gamesPlayed <= 0) return false;
    AdOrganizer* organizer = AdOrganizer::Instance();
    if (!organizer || !organizer->CanShowAds() || !NxAdmobManager::HasCachedInsterstitial()) return false;
    // Another full-screen ad is up (a video): this one would not show, so it must not count as
    // shown and restart the spacing; it waits for the next chance.
    if (NxAdmobManager::IsShowingAd()) return false;
    NxAdmobManager::ShowInterstitial();
    Globals::playerActions.gamesPlayedAfterLastAd = 0;
    organizer->ResetAdTimer();
    return true;
}

void PopupAddManager::CacheAdmobInterstitial() {
    if (Globals::isCriticallyLowDevice || Globals::playerStats.hasPermanentRemoveAds ||
        NxAdmobManager::HasCachedInsterstitial())
        return;
    NxAdmobManager::RequestInterstitial();
}

} // namespace game
