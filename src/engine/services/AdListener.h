#pragma once
// What the advertising stand-in tells the game. Every answer comes from AdStandIn::Update, so
// on the main thread and never inside the call that asked.
#include <string>

#include "engine/services/AdEnd.h"
#include "engine/services/AdKind.h"

namespace engine {

class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void OnAdsInitialized() = 0;
    virtual void OnAdLoaded(AdKind kind) = 0;
    // `message` is empty when the network simply had no ad to give.
    virtual void OnAdLoadFailed(AdKind kind, const std::string& message) = 0;
    virtual void OnAdOpened(AdKind kind) = 0;
    // Exactly once for every ad that Show accepted, whatever its end.
    virtual void OnAdEnded(AdKind kind, AdEnd end) = 0;
};

} // namespace engine
