#pragma once
// Keeps interstitials apart: counts the game time since the last one (fixed steps only, so a
// paused game adds nothing) and allows the next one after more than `timeBetweenAds`. Made on
// its first use and kept across scenes.
#include "game/core/SingleInstanceComponent.h"

namespace game {

class AdOrganizer : public SingleInstanceComponent<AdOrganizer> {
  public:
    static constexpr float kMinTimeBetweenAds = 120;

    float timeBetweenAds = kMinTimeBetweenAds;
    float adTimer = 0;

    void Awake() override;
    void FixedUpdate() override;
    bool CanShowAds() const { return adTimer > timeBetweenAds; }
    void ResetAdTimer() { adTimer = 0; }
    void SetTimeBetweenAds(float durationInSeconds);
};

} // namespace game
