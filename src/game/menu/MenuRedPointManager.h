#pragma once
// On "Menu Manager": the three red badges with a number, for the completed missions waiting for
// the results, the free-coin rewards still open, and the more-games button after a while of play.
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
} // namespace engine

namespace game {

class MenuFreeCoinsManager;
class MissionManager;

class MenuRedPointManager : public engine::Component {
  public:
    int moreAppsRedPointShowFrequency = 20;

    // The more-games badge's rule, for these figures.
    static bool IsMoreAppsBadgeShown(bool moreGamesEnabled, int lifetimePlayCount,
                                     int lastPlayCountWhenMoreAppsClicked, bool hasAnyCampaign, int frequency);

    void Awake() override;
    void FixedUpdate() override;

  private:
    static void ShowCount(engine::GameObject* badge, engine::Label* label, int count);
    int CompletedActiveMissions() const;

    engine::GameObject* imgRedPointMissions = nullptr;
    engine::Label* lblRedPointMissions = nullptr;
    engine::GameObject* panelRedPointFreeCoins = nullptr;
    engine::Label* lblRedPointFreeCoins = nullptr;
    engine::GameObject* imgRedPointMoreApps = nullptr;
    engine::Label* lblRedPointMoreApps = nullptr;
    engine::Button* btnMainMoreGames = nullptr;
    MissionManager* missionManager = nullptr;
    MenuFreeCoinsManager* menuFreeCoinsManager = nullptr;
};

} // namespace game
