#pragma once
// On "Menu Manager": at a menu start without a sign-in (the sign-in at menu start is
// MenuSignInManager's), asks for a rating every few runs until the player rates or says never.
// Also the sign-in pop-up's two buttons.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class MenuManager;
class MenuPopupTweener;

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

  private:
    bool ClosePopup(MenuPopupTweener* popup, bool& activeFlag);

    MenuManager* menuManager = nullptr;
    engine::GameObject* panelTransparency2 = nullptr;
    MenuPopupTweener* panelGooglePlayPopup = nullptr;
    MenuPopupTweener* panelRateUsPopup = nullptr;
};

} // namespace game
