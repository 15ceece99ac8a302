#pragma once
// The menu's side of the game-services sign-in, on "Menu Manager": at menu start it registers
// the sign-in results and signs in when automatic sign-in is on; a result decides whether the
// next start signs in again. It also hands the main menu its game-services hooks (sign-in state,
// leaderboard, achievements, sign-in and sign-out), so their buttons show.
#include "engine/scene/Component.h"

namespace game {

class MenuSignInManager : public engine::Component {
  public:
    bool hasGooglePlayPopupShown = false; // a sign-in was started at this menu start

    static void OnGPGSAuthSuccess();
    static void OnGPGSAuthFail();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int successToken = 0, failToken = 0;
};

} // namespace game
