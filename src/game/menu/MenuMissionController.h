#pragma once
// The menu's side of the missions on "Menu Manager": planes bought, planes and abilities fully
// upgraded, coins spent, abilities upgraded and repairs, completed with a banner. The garage and
// the upgrades screen call the Handle* methods as the player pays.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/hud/EventDisplayType.h"
#include "game/missions/MissionType.h"

namespace game {

struct AirplanePrefs;
struct Mission;
struct PlayerStats;
class MissionManager;

class MenuMissionController : public engine::Component {
  public:
    // Shows a completed mission's text as a banner; empty: completions are silent.
    std::function<void(const std::string&, EventDisplayType)> displayEvent;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Called with the price, before the coins are taken.
    void HandleCoinsSpent(int numCoins);
    void HandleUpgradeAbility();
    void HandleRepair();
    static bool IsThereFullyUpgradedAbility(const PlayerStats& stats);
    bool IsThereFullyUpgradedAbility() const;

    // The counts the menu pass gives the plane missions.
    static int OwnedPlanes(const std::vector<AirplanePrefs*>& planes);
    static int FullyUpgradedPlanes(const std::vector<AirplanePrefs*>& planes);
    // The menu progress pass: the plane and ability missions take their counts, and those that
    // reach their target complete.
    void CountProgress();

  private:
    Mission* FirstOpen(MissionType type);
    void Complete(Mission& mission);
    void CompleteFirstOpen(MissionType type);

    MissionManager* missionManager = nullptr;
    const std::vector<AirplanePrefs*>* airplanePrefs = nullptr;
};

} // namespace game
