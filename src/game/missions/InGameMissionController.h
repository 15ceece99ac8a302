#pragma once
// Counts the active missions' progress while a run is flown, from the run's figures every frame
// and from the events other parts report, completes missions at their targets and announces
// each one with a banner. On "Game Manager", so every run starts with a fresh one.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/hud/EventDisplayType.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace game {

class InGameMissionController : public engine::Component {
  public:
    static constexpr float kLowHealthShare = 0.2f;

    MissionManager* missionManager = nullptr;
    // The event banner; missions complete the same without one.
    std::function<void(const std::string&, EventDisplayType)> displayEvent;
    bool isHealthBelow20Percent = false;
    float healthBelow20PercentDistance = 0; // miles
    int resurrectionsUsed = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // One progress pass over the three active missions (every frame while the plane flies).
    void UpdateProgress();
    void HandleResurrectionUse();
    void HandleCoinsSpent(int numCoins);
    void HandleRepair();
    void CheckStartPowerUps();
    void HandleBeatOwnScore();
    void HandleBossKill();
    // Marks a mission done and shows its banner.
    void CompleteMission(Mission& mission);
    // The banner of a mission just completed (also for the missions settled at death).
    void ShowMissionBanner(const Mission& mission);

    // What the progress pass counts for a mission from this run's figures.
    int ProgressCount(const Mission& mission) const;
    // What the start boosts count for a mission when the offer window closes.
    static int StartBoostCount(const Mission& mission);

  private:
    // The first active mission of a type that is still open.
    Mission* FirstOpen(MissionType type);
    void TakeBaselines();
    void CacheTexts();
    std::array<std::string, MissionManager::kActiveSlots> missionTexts;
    std::string dailyText;
    bool started = false;
};

} // namespace game
