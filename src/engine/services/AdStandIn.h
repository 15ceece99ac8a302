#pragma once
// A local stand-in for an advertising network: a top banner, an interstitial and a rewarded
// video, each loaded by ad-unit id and answered after a short real-time delay as the outcome of
// its service says ("ads" for the banner and the interstitial, "video" for the rewarded one):
// fill, no fill, error, late, pending or never initialised. A full-screen ad stays up until
// the player closes it; a video counts down and earns its reward only if it is not closed
// before the end. The outcome can also end it for the player: closed early, skipped, or failed
// to show. While a full-screen ad is up the app is paused, as the platform does when another
// view covers it (Application::SetCovered). Nothing here allocates once the ads are loaded.
#include <array>
#include <string>

#include "engine/services/AdEnd.h"
#include "engine/services/AdKind.h"
#include "engine/services/ServiceOutcome.h"

namespace engine {

class AdListener;

class AdStandIn {
  public:
    static constexpr float kInitSeconds = 0.2f;          // the network comes up
    static constexpr float kLoadSeconds = 0.3f;          // a load answers
    static constexpr float kLateSeconds = 3.0f;          // extra wait of a late answer
    static constexpr float kVideoSeconds = 5.0f;         // a video's length
    static constexpr float kCloseAfterSeconds = 1.0f;    // an interstitial's close button comes
    static constexpr float kEarlyEndSeconds = 1.5f;      // a closed or skipped outcome ends it here

    void Initialize(AdListener* listener);
    void Shutdown();
    bool IsInitialized() const { return initialized; }

    // Starts loading one ad of the kind (once the network is up, if it is still coming up);
    // nothing if it never comes up or one is loading or loaded. An empty unit id answers with
    // an error.
    void Load(AdKind kind, const std::string& unitId);
    bool IsLoading(AdKind kind) const { return Unit(kind).phase == Phase::Loading; }
    bool IsLoaded(AdKind kind) const { return Unit(kind).phase == Phase::Loaded; }
    // Drops what is loaded or loading (a banner taken off the screen).
    void Discard(AdKind kind);

    // Puts a loaded full-screen ad on screen; false when none is loaded or one is up. A show
    // the outcome makes fail is accepted and ends with ShowFailed on the next Update.
    bool Show(AdKind kind);
    // The player's close button.
    void Close();
    void Update(float realDeltaTime);

    // What the panel that draws the full-screen ad needs.
    bool IsShowing() const { return showPhase == ShowPhase::OnScreen; }
    // On screen, or closed and not yet reported: the game behind still waits.
    bool IsBusy() const { return showPhase != ShowPhase::None; }
    AdKind ShowingKind() const { return showKind; }
    float SecondsLeft() const;
    bool IsRewardEarned() const { return showKind == AdKind::Rewarded && shownSeconds >= kVideoSeconds; }
    bool CanClose() const;
    // A loaded banner is on screen until it is discarded.
    bool IsBannerVisible() const { return IsLoaded(AdKind::Banner); }

  private:
    enum class Phase { Empty, Loading, Loaded };
    enum class ShowPhase { None, OnScreen, Ending };
    struct UnitState {
        Phase phase = Phase::Empty;
        float timer = 0;
        ServiceOutcome outcome = ServiceOutcome::Success;
        bool emptyId = false;
    };

    static std::string_view ServiceOf(AdKind kind);
    UnitState& Unit(AdKind kind) { return units[static_cast<size_t>(kind)]; }
    const UnitState& Unit(AdKind kind) const { return units[static_cast<size_t>(kind)]; }
    void UpdateLoad(AdKind kind, float dt);
    void AnswerLoad(AdKind kind);
    void UpdateShow(float dt);
    void End(AdEnd end);
    void CoverApp(bool cover);

    AdListener* listener = nullptr;
    bool initializing = false;
    bool initialized = false;
    float initTimer = 0;
    std::array<UnitState, kAdKindCount> units{};
    ShowPhase showPhase = ShowPhase::None;
    AdKind showKind = AdKind::Interstitial;
    ServiceOutcome showOutcome = ServiceOutcome::Success;
    float shownSeconds = 0;
    AdEnd pendingEnd = AdEnd::Completed;
    bool openedPending = false;
    bool coveringApp = false;
};

} // namespace engine
