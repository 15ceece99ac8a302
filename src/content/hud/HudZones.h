#pragma once
// Where the run's banners and warnings sit, so no two of them are ever drawn over each other.
// The top middle of the screen is one column, top to bottom: the event banner, the fuel
// warning, the health warning, the boss's health panel. Distances are UI units from the top.
// Where two can only take turns (the cease-fire text and the boss's reward), the later waits.
namespace content::hud_zones {

constexpr int kBannerDepth = 20; // over the HUD, under the countdown and the pop-ups

constexpr float kBannerTop = 12, kBannerHeight = 80;
constexpr float kFuelWarningTop = kBannerTop + kBannerHeight + 6;
constexpr float kFuelWarningHeight = 52;
constexpr float kHealthWarningTop = kFuelWarningTop + kFuelWarningHeight;
constexpr float kHealthWarningHeight = 46;
constexpr float kWarningWidth = 440; // clear of the distance flown at the right
constexpr float kBossPanelTop = kHealthWarningTop + kHealthWarningHeight + 8;
// The middle of the screen, UI units from its centre: the boss fight's warnings, the boss
// reward's card (which waits for the warning to fade) above them, the in-run new best below.
constexpr float kBossWarningY = 0;
constexpr float kBossRewardBaseY = -120; // its card rises 200 from here
constexpr float kNewBestY = -150;
constexpr float kBannerWidth = 560; // clear of the bars at the left and the score at the right
// The offers of a run's first seconds sit below the banner's place and below the bars at the
// top left, which the row of five cards reaches on every screen narrower than 21:9.
constexpr float kOffersTop = kBannerTop + kBannerHeight + 56;

} // namespace content::hud_zones
