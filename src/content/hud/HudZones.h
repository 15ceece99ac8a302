#pragma once
// Where the run's banners and warnings sit, so no two of them are ever drawn over each other.
// The top middle of the screen is one column, top to bottom: the event banner, the fuel
// warning, the health warning, the boss's health panel. Distances are UI units from the top.
namespace content::hud_zones {

constexpr int kBannerDepth = 20; // over the HUD, under the countdown and the pop-ups

constexpr float kBannerTop = 12, kBannerHeight = 80;
constexpr float kFuelWarningTop = kBannerTop + kBannerHeight + 6;
constexpr float kFuelWarningHeight = 52;
constexpr float kHealthWarningTop = kFuelWarningTop + kFuelWarningHeight;
constexpr float kHealthWarningHeight = 46;
constexpr float kBossPanelTop = kHealthWarningTop + kHealthWarningHeight + 8;
// The offers of a run's first seconds sit below the banner's place.
constexpr float kOffersTop = kBannerTop + kBannerHeight + 14;

} // namespace content::hud_zones
