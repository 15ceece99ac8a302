#pragma once
// What the ads did in this process, for the run summary.
namespace game {

struct AdTally {
    int interstitialsShown = 0;
    int bannersShown = 0;
    int videosShown = 0;
    int videosRewarded = 0;
};

} // namespace game
