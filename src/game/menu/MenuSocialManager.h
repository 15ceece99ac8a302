#pragma once
// On "Menu Manager": at a menu start without a sign-in (the sign-in at menu start is
// MenuSignInManager's), asks for a rating every few runs until the player rates or says never.
// Also the sign-in pop-up, offered to a signed-out player who asks for the leaderboard or the
// achievements: Sign in signs in and then opens what was asked; a refusal says so.
#include "engine/scene/Component.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/SignInFor.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class MenuManager;

class MenuSocialManager : public engine::Component {
  public:
    int rateUsPopupShowFrequency = 25;
    bool hasGooglePlayPopupShown = false;

    static void RegisterButtonMethods();
    // Whether the rate-us prompt is due for these player figures.
    static bool IsRateUsDue(int lifetimePlayCount, int lastPlayCountWhenRateUsPopup, bool everRatedUs,
                            bool dontShowClicked, int frequency);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnRateUsPopupRateClicked();
    void OnRateUsPopupLaterClicked();
    void OnRateUsPopupNeverClicked();
    void OnGooglePlayPopupSignInClicked();
    void OnGooglePlayPopupLaterClicked();
    void OnGPGSAuthSuccess();
    void OnGPGSAuthFail();
    void BringTransparentPanelFront();
    void SendTransparentPanelBack();
    void ShowRateUsPopup();
    void ShowGooglePlayPopup(SignInFor what);
    SignInFor PendingScreen() const { return pendingScreen; }

  private:
    bool ClosePopup(const MenuPopup& popup);
    void OpenPopup(const MenuPopup& popup);
    void OnSignInAnswered(bool success);
    void OpenPendingScreen();

    SignInFor pendingScreen = SignInFor::Nothing;
    int successToken = 0, failToken = 0;

    MenuManager* menuManager = nullptr;
    engine::GameObject* panelTransparency2 = nullptr;
    MenuPopup panelGooglePlayPopup, panelRateUsPopup;
};

} // namespace game
