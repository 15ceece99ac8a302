#pragma once
// Shows the game-services platform's own screens over the menu while the platform has one
// open, fills it as it opens, and closes it on its Close button, Esc or a controller's B. While
// the platform signs the player in, its "Signing in..." note shows at the top.
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/GameServicesScreen.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class GameServicesOverlay : public engine::Component {
  public:
    static constexpr const char* kLayerName = "panelGameServices";
    static constexpr const char* kSignInNoteName = "panelGameServicesSignIn";

    static void RegisterButtonMethods();
    // The platform's screens close without the menu's click lock: they are not the game's.
    void OnGameServicesCloseClicked();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Open(engine::GameServicesScreen screen);

    engine::GameObject* layer = nullptr;
    engine::GameObject* signInNote = nullptr;
    engine::GameObject* leaderboardPage = nullptr;
    engine::GameObject* achievementsPage = nullptr;
    engine::GameServicesScreen shown = engine::GameServicesScreen::None;
    std::string shownLanguage;
};

} // namespace game
