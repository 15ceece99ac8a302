#pragma once
// One-time and paced prompts the player has seen or answered, and the ad pacing counter.
namespace game {

struct PlayerActions {
    bool everShownInitialControls = false;
    bool everConnectedToFacebook = false;
    bool facebookPopupDontShowClicked = false; // the load defaults it to true when nothing is stored
    int lastPlayCountWhenFacebookPopup = 0;
    bool everLikedFacebook = false;
    bool everFollowedTwitter = false;
    bool everShownGooglePlayPopup = false;
    bool everRatedUs = false;
    bool rateUsPopupDontShowClicked = false;
    int lastPlayCountWhenRateUsPopup = 0;
    bool tryToConnectGPGSAtStart = true;
    int gamesPlayedAfterLastAd = 0;
    int lastPlayCountWhenMoreAppsClicked = 0;
};

} // namespace game
