/*
 * Runs the rating prompt and the sign-in pop-up, which share one pattern: OpenPopup dims the
 * background and opens the panel, and each button handler goes through ClosePopup before it does
 * anything else. The sign-in side is a small state machine around pendingScreen.
 * ShowGooglePlayPopup stores the wanted screen, the Sign in button starts the sign-in, and
 * OnSignInAnswered later opens that screen or reports the failure. Choices that must outlast the
 * session are written to Globals::playerActions and saved at once.
 */
#include "game/menu/MenuSocialManager.h"

#include <string>

#include "config/BuildConfig.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuPopupPanel.h"
#include "game/menu/MenuSignInManager.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "game/services/NxGameServicesManager.h"

namespace game {

void MenuSocialManager::RegisterButtonMethods() {
    const std::string c = "MenuSocialManager";
    using M = MenuSocialManager;
    GUIButton::Register(c, "OnRateUsPopupRateClicked", &M::OnRateUsPopupRateClicked);
    GUIButton::Register(c, "OnRateUsPopupLaterClicked", &M::OnRateUsPopupLaterClicked);
    GUIButton::Register(c, "OnRateUsPopupNeverClicked", &M::OnRateUsPopupNeverClicked);
    GUIButton::Register(c, "OnGooglePlayPopupSignInClicked", &M::OnGooglePlayPopupSignInClicked);
    GUIButton::Register(c, "OnGooglePlayPopupLaterClicked", &M::OnGooglePlayPopupLaterClicked);
}

bool MenuSocialManager::IsRateUsDue(int lifetimePlayCount, int lastPlayCountWhenRateUsPopup, bool everRatedUs,
                                    bool dontShowClicked, int frequency) {
    // Counted as a difference in 64 bits, so damaged counters cannot wrap around into "due".
    const long long runsSince = static_cast<long long>(lifetimePlayCount) - lastPlayCountWhenRateUsPopup;
    // Either answer flag blocks the prompt for good. The count is inclusive: with a frequency of
    // 25 and the last prompt at play 10, play 34 is not due and play 35 is.
    return !everRatedUs && !dontShowClicked && runsSince >= frequency;
}

void MenuSocialManager::Awake() {
    engine::World& world = *gameObject()->world();
    menuManager = world.FindComponentIncludingInactive<MenuManager>("Menu Manager");
    panelTransparency2 = world.FindIncludingInactive("panelTransparency2");
    // Both pop-ups get their Later handler as the callback, so closing them that way passes the
    // same lock check and clean-up as the button.
    panelGooglePlayPopup = MenuPopup(world, MenuPopupPanel::GooglePlayPopup, menuManager,
                                     [this] { OnGooglePlayPopupLaterClicked(); });
    panelRateUsPopup =
        MenuPopup(world, MenuPopupPanel::RateUsPopup, menuManager, [this] { OnRateUsPopupLaterClicked(); });
    for (const MenuPopup& p : {panelGooglePlayPopup, panelRateUsPopup})
        if (p.Panel()) p.Panel()->SetActive(false);
    // The sign-in offer is hooked up only if its panel exists. The sign-in state is passed on
    // unchanged, so this refresh is there for the new hook, not for a new state.
    if (menuManager && panelGooglePlayPopup.Panel()) {
        menuManager->offerSignIn = [this](SignInFor what) { ShowGooglePlayPopup(what); };
        menuManager->RefreshServiceButtons(menuManager->oldGPSingIn);
    }
}

// Menu start: a sign-in started by the sign-in manager (first in the start order) takes this
// menu start's turn; otherwise the rating prompt shows when it is due.
void MenuSocialManager::Start() {
    // After the sign-in manager's start, which clears the events before it registers its own.
    successToken = NxGameServicesManager::gpgsAuthSuccess.Add([this] { OnSignInAnswered(true); });
    failToken = NxGameServicesManager::gpgsAuthFail.Add([this] { OnSignInAnswered(false); });
    const auto* signIn = GetComponent<MenuSignInManager>();
    hasGooglePlayPopupShown = signIn && signIn->hasGooglePlayPopupShown;
    // Reset before the early returns, so a prompt shown at an earlier menu start does not linger
    // in the flag.
    MenuGlobals::hasRateUsPopupShown = false;
    if (hasGooglePlayPopupShown) return;
    const PlayerActions& a = Globals::playerActions;
    if (!IsRateUsDue(Globals::playerStats.lifetimePlayCount, a.lastPlayCountWhenRateUsPopup, a.everRatedUs,
                     a.rateUsPopupDontShowClicked, rateUsPopupShowFrequency))
        return;
    MenuGlobals::hasRateUsPopupShown = true;
    ShowRateUsPopup();
}

// Both handlers capture this component, so they have to be gone from the events before it is.
void MenuSocialManager::OnDestroy() {
    NxGameServicesManager::gpgsAuthSuccess.Remove(successToken);
    NxGameServicesManager::gpgsAuthFail.Remove(failToken);
}

void MenuSocialManager::OpenPopup(const MenuPopup& popup) {
    if (menuManager) menuManager->ActivateTransparentBackground();
    popup.Open(0);
}

void MenuSocialManager::ShowRateUsPopup() {
    // Without the panel the counter below stays as it is, so the prompt remains due.
    if (!panelRateUsPopup.Panel()) return;
    OpenPopup(panelRateUsPopup);
    // Moved when the prompt appears, not when it is answered, so leaving it unanswered also starts
    // a new wait. Shown at play 50 with a frequency of 25, it is next due at play 75.
    Globals::playerActions.lastPlayCountWhenRateUsPopup = Globals::playerStats.lifetimePlayCount;
    SaveManager::SavePlayerActions();
}

// What every pop-up button does first; false while the buttons are locked.
bool MenuSocialManager::ClosePopup(const MenuPopup& popup) {
    if (!MenuManager::ButtonsReady()) return false;
    if (menuManager) menuManager->DeactivateTransparentBackground();
    popup.Close(0);
    return true;
}

void MenuSocialManager::OnRateUsPopupRateClicked() {
    // Closing doubles as the lock check: a press during the lock neither records an answer nor
    // leaves the game.
    if (!ClosePopup(panelRateUsPopup)) return;
    Globals::playerActions.everRatedUs = true;
    // Saved before the store page opens, since the player may not come back to this session. The
    // flag records that the page was opened, not that a rating was given.
    SaveManager::SavePlayerActions();
    engine::Application::OpenURL(std::string(buildconfig::links::storePage));
}

// Sets neither answer flag, so the prompt returns once enough further plays have passed.
void MenuSocialManager::OnRateUsPopupLaterClicked() {
    if (!ClosePopup(panelRateUsPopup)) return;
    SaveManager::SavePlayerActions();
}

void MenuSocialManager::OnRateUsPopupNeverClicked() {
    if (!ClosePopup(panelRateUsPopup)) return;
    Globals::playerActions.rateUsPopupDontShowClicked = true;
    SaveManager::SavePlayerActions();
}

// The click lock starts over as the pop-up opens, so a press meant for the button under it cannot
// land on it.
void MenuSocialManager::ShowGooglePlayPopup(SignInFor what) {
    if (!panelGooglePlayPopup.Panel()) return;
    // Kept until the player declines or a sign-in is answered, because the answer arrives later
    // through the events.
    pendingScreen = what;
    OpenPopup(panelGooglePlayPopup);
    Globals::playerActions.everShownGooglePlayPopup = true;
    SaveManager::SavePlayerActions();
}

// Leaves pendingScreen set when it starts a sign-in, since OnSignInAnswered needs it to know what
// to open.
void MenuSocialManager::OnGooglePlayPopupSignInClicked() {
    if (!ClosePopup(panelGooglePlayPopup)) return;
    // Signed in meanwhile (the start's own sign-in answered): nothing to wait for.
    if (NxGameServicesManager::IsGameServiceAvailable()) {
        OpenPendingScreen();
        return;
    }
    // A sign-in already under way is not started twice; its answer comes all the same.
    NxGameServicesManager::AuthenticateGooglePlay();
}

// The request is dropped only if the pop-up really closed; a press during the lock leaves both as
// they were.
void MenuSocialManager::OnGooglePlayPopupLaterClicked() {
    if (ClosePopup(panelGooglePlayPopup))
        pendingScreen = SignInFor::Nothing;
}

void MenuSocialManager::OnSignInAnswered(bool success) {
    // With nothing pending, the answer belongs to a sign-in the player did not ask for here, such
    // as the automatic one at menu start, and needs no screen or message. While the pop-up is
    // still open the player has not chosen yet, and the Sign in button checks the service state
    // itself.
    if (pendingScreen == SignInFor::Nothing || panelGooglePlayPopup.IsOpen()) return;
    if (success) {
        OpenPendingScreen();
        return;
    }
    // Cleared on failure too, so a later successful sign-in does not suddenly open a screen asked
    // for long before.
    pendingScreen = SignInFor::Nothing;
    if (auto* box = GetComponent<MessageBoxManager>())
        box->MoveIn(MessageBoxType::Info, LanguageHelper::GetFBLoginFailedInfoText(),
                    LanguageHelper::GetMessageBoxOKText(), false, true, false);
}

void MenuSocialManager::OpenPendingScreen() {
    // Copied and cleared before anything opens, so a second answer finds nothing pending and
    // cannot open the screen twice.
    const SignInFor what = pendingScreen;
    pendingScreen = SignInFor::Nothing;
    if (what == SignInFor::Leaderboard) NxGameServicesManager::ShowLeaderboards();
    if (what == SignInFor::Achievements) NxGameServicesManager::ShowAchievements();
}

void MenuSocialManager::OnGPGSAuthSuccess() {
    MenuSignInManager::OnGPGSAuthSuccess();
}

void MenuSocialManager::OnGPGSAuthFail() {
    MenuSignInManager::OnGPGSAuthFail();
}

// Works by switching the panel on and off; the drawing order is not changed.
void MenuSocialManager::BringTransparentPanelFront() {
    if (panelTransparency2) panelTransparency2->SetActive(true);
}

void MenuSocialManager::SendTransparentPanelBack() {
    if (panelTransparency2) panelTransparency2->SetActive(false);
}

} // namespace game
