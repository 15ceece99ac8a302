/*
 * Connects the menu to the game services. Awake hands MenuManager its callbacks, Start subscribes
 * to the sign-in results and may begin a sign-in, and OnDestroy unsubscribes. The result handlers
 * save a flag that the next Start reads, which is how one result carries over to later menu
 * starts.
 */
#include "game/menu/MenuSignInManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/Globals.h"
#include "game/menu/MenuManager.h"
#include "game/save/SaveManager.h"
#include "game/services/NxGameServicesManager.h"

namespace game {

using Services = NxGameServicesManager;

void MenuSignInManager::Awake() {
    auto* menu = GetComponent<MenuManager>();
    if (!menu) return;
    menu->isGameServiceAvailable = [] { return Services::IsGameServiceAvailable(); };
    menu->showLeaderboards = [] { Services::ShowLeaderboards(); };
    menu->showAchievements = [] { Services::ShowAchievements(); };
    menu->authenticate = [] { Services::AuthenticateGooglePlay(); };
    menu->signOut = [] { Services::SignOutGooglePlay(); };
    menu->oldGPSingIn = Services::IsGameServiceAvailable();
    menu->RefreshServiceButtons(menu->oldGPSingIn);
}

void MenuSignInManager::Start() {
    // Drops every handler added so far, so the two subscriptions must come after it, and so must
    // those of other components.
    Services::ClearAllEvents();
    successToken = Services::gpgsAuthSuccess.Add(&MenuSignInManager::OnGPGSAuthSuccess);
    failToken = Services::gpgsAuthFail.Add(&MenuSignInManager::OnGPGSAuthFail);
    Services::AuthenticateGameCenter();
    if (!Services::IsGameServiceAvailable() && Globals::playerActions.tryToConnectGPGSAtStart) {
        Services::AuthenticateGooglePlay();
        // MenuSocialManager reads this in its own Start and then leaves out the rating prompt.
        hasGooglePlayPopupShown = true;
    }
}

void MenuSignInManager::OnDestroy() {
    Services::gpgsAuthSuccess.Remove(successToken);
    Services::gpgsAuthFail.Remove(failToken);
}

// A failed or refused sign-in stops the automatic attempts until one succeeds.
void MenuSignInManager::OnGPGSAuthSuccess() {
    Globals::playerActions.tryToConnectGPGSAtStart = true;
    SaveManager::SavePlayerActions();
}

void MenuSignInManager::OnGPGSAuthFail() {
    Globals::playerActions.tryToConnectGPGSAtStart = false;
    SaveManager::SavePlayerActions();
}

} // namespace game
