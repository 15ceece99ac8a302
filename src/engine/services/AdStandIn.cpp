/*
 * Plays the part of an ad network with timers: calls from the game record a request, and Update
 * counts time down and tells the listener the result. ServiceStandIns supplies the outcome, which
 * is read separately at Initialize, at Load and at Show. Each kind of ad has its own load state,
 * going from Empty through Loading to Loaded. A single show state serves the full-screen kinds, so
 * only one such ad can run at a time, and the app counts as covered while it is on screen.
 */
#include "engine/services/AdStandIn.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/services/AdListener.h"
#include "engine/services/ServiceStandIns.h"

namespace engine {

namespace {

float AnswerDelay(float seconds, ServiceOutcome outcome) {
    return seconds + (outcome == ServiceOutcome::Late ? AdStandIn::kLateSeconds : 0);
}

// A request taken but never answered in this process.
bool NeverAnswers(ServiceOutcome outcome) {
    return outcome == ServiceOutcome::Pending || outcome == ServiceOutcome::Uninitialised;
}

bool EndsEarly(ServiceOutcome outcome) {
    return outcome == ServiceOutcome::Closed || outcome == ServiceOutcome::Cancel ||
           outcome == ServiceOutcome::Skipped;
}

} // namespace

// Banners and interstitials share one outcome setting; rewarded videos have their own.
std::string_view AdStandIn::ServiceOf(AdKind kind) {
    return kind == AdKind::Rewarded ? ServiceStandIns::kVideo : ServiceStandIns::kAds;
}

void AdStandIn::Initialize(AdListener* newListener) {
    listener = newListener;
    const ServiceOutcome outcome = ServiceStandIns::OutcomeOf(ServiceStandIns::kAds);
    initialized = false;
    // With an uninitialised service neither flag is set, and Load turns every request away.
    initializing = outcome != ServiceOutcome::Uninitialised;
    initTimer = AnswerDelay(kInitSeconds, outcome);
}

void AdStandIn::Shutdown() {
    CoverApp(false); // an ad torn down with the process's services gives the app back
    *this = AdStandIn{};
}

// The networks ask the platform to pause the app while their full-screen ad is in front.
void AdStandIn::CoverApp(bool cover) {
    // Application is told of changes only, so lifting a cover that is not there does nothing.
    if (coveringApp == cover) return;
    coveringApp = cover;
    Application::SetCovered(cover);
}

void AdStandIn::Load(AdKind kind, const std::string& unitId) {
    UnitState& unit = Unit(kind);
    // A request made while the network is still coming up waits for it, as the platforms do.
    if (!(initialized || initializing) || unit.phase != Phase::Empty) return;
    unit.phase = Phase::Loading;
    unit.outcome = ServiceStandIns::OutcomeOf(ServiceOf(kind));
    unit.timer = AnswerDelay(kLoadSeconds, unit.outcome);
    unit.emptyId = unitId.empty();
}

void AdStandIn::Discard(AdKind kind) {
    // A request still loading is dropped without an answer to the listener.
    Unit(kind) = UnitState{};
}

bool AdStandIn::Show(AdKind kind) {
    if (kind == AdKind::Banner || showPhase != ShowPhase::None || !IsLoaded(kind)) return false;
    Unit(kind) = UnitState{}; // an ad is shown once
    showKind = kind;
    showOutcome = ServiceStandIns::OutcomeOf(ServiceOf(kind));
    shownSeconds = 0;
    // A show that fails still counts as accepted: the next Update reports ShowFailed, with no
    // OnAdOpened and without covering the app.
    if (showOutcome == ServiceOutcome::Fail) {
        showPhase = ShowPhase::Ending;
        pendingEnd = AdEnd::ShowFailed;
        return true;
    }
    showPhase = ShowPhase::OnScreen;
    openedPending = true;
    CoverApp(true);
    return true;
}

bool AdStandIn::CanClose() const {
    if (showPhase != ShowPhase::OnScreen) return false;
    // A video may be closed at any moment, at the risk of losing the reward; an interstitial must
    // first stay for kCloseAfterSeconds.
    return showKind == AdKind::Rewarded || shownSeconds >= kCloseAfterSeconds;
}

float AdStandIn::SecondsLeft() const {
    const float length = showKind == AdKind::Rewarded ? kVideoSeconds : kCloseAfterSeconds;
    return std::max(0.0f, length - shownSeconds);
}

// Only notes how the ad ended; the following Update uncovers the app and tells the listener.
void AdStandIn::Close() {
    if (!CanClose()) return;
    showPhase = ShowPhase::Ending;
    const bool early = showKind == AdKind::Rewarded && !IsRewardEarned();
    pendingEnd = early ? AdEnd::ClosedEarly : AdEnd::Completed;
}

void AdStandIn::Update(float dt) {
    if (initializing) {
        initTimer -= dt;
        if (initTimer <= 0) {
            initializing = false;
            initialized = true;
            if (listener) listener->OnAdsInitialized();
        }
    }
    // Comes after the initialization step, so waiting loads start counting in the same call that
    // brings the network up.
    for (int k = 0; k < kAdKindCount; ++k) UpdateLoad(static_cast<AdKind>(k), dt);
    UpdateShow(dt);
}

void AdStandIn::UpdateLoad(AdKind kind, float dt) {
    UnitState& unit = Unit(kind);
    // The timer stands still until the network is up, so the load delay is not used up by the
    // wait.
    if (unit.phase != Phase::Loading || !initialized || NeverAnswers(unit.outcome)) return;
    unit.timer -= dt;
    if (unit.timer <= 0) AnswerLoad(kind);
}

void AdStandIn::AnswerLoad(AdKind kind) {
    UnitState& unit = Unit(kind);
    // Fail stops only banners here; the full-screen kinds load normally and meet it in Show.
    const bool bannerFail = kind == AdKind::Banner && unit.outcome == ServiceOutcome::Fail;
    std::string message;
    // A missing id outranks the chosen outcome.
    if (unit.emptyId) message = "no ad unit id";
    else if (unit.outcome == ServiceOutcome::Error || bannerFail) message = "network error";
    if (!message.empty() || unit.outcome == ServiceOutcome::NoFill) {
        // Reset before the callback, so the listener can call Load again from inside it.
        unit = UnitState{};
        if (listener) listener->OnAdLoadFailed(kind, message);
        return;
    }
    unit.phase = Phase::Loaded;
    if (listener) listener->OnAdLoaded(kind);
}

void AdStandIn::UpdateShow(float dt) {
    if (showPhase == ShowPhase::OnScreen) {
        if (openedPending) {
            openedPending = false;
            if (listener) listener->OnAdOpened(showKind);
        }
        // Reaching the full length does not end the ad: it stays until Close, unless its outcome
        // ends it early.
        shownSeconds = std::min(shownSeconds + dt, kVideoSeconds);
        if (EndsEarly(showOutcome) && shownSeconds >= kEarlyEndSeconds) {
            showPhase = ShowPhase::Ending;
            pendingEnd = showOutcome == ServiceOutcome::Skipped ? AdEnd::Skipped : AdEnd::ClosedEarly;
        }
        return;
    }
    if (showPhase == ShowPhase::Ending) End(pendingEnd);
}

void AdStandIn::End(AdEnd end) {
    // Cleared before the callback, so the listener can already show another loaded ad from inside
    // it.
    showPhase = ShowPhase::None;
    CoverApp(false); // the app runs again before it hears how the ad ended
    if (listener) listener->OnAdEnded(showKind, end);
}

} // namespace engine
