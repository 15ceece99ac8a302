/*
 * Tracks the active missions during a run. Start stores what cumulative missions already held and
 * prepares the banner texts; after that each Update recomputes the counts from the run's
 * statistics and completes missions that reach their target. Spending, repairs, beaten scores and
 * boss kills arrive through their own handlers, which change the mission directly and save. The
 * baselines must be taken before the first recount, because the recount overwrites the very number
 * they are copied from.
 */
#include "game/missions/InGameMissionController.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/hud/EventDisplayer.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {
// Drops the fraction, so a part mile or part point does not count yet: 4.9 miles is 4.
int Trunc(float v) {
    return static_cast<int>(std::trunc(v));
}
int Flag(bool set) {
    return set ? 1 : 0;
}
} // namespace

void InGameMissionController::Awake() {
    // With no object or world the manager stays unset, and the methods that need it return early.
    if (engine::World* world = gameObject() ? gameObject()->world() : nullptr)
        missionManager = MissionManager::Find(*world);
}

void InGameMissionController::Start() {
    // A handler set before Start is kept; otherwise banners go to the EventDisplayer on the same
    // object, if there is one.
    if (!displayEvent)
        if (auto* banners = GetComponent<EventDisplayer>())
            displayEvent = [banners](const std::string& text, EventDisplayType kind) {
                banners->DisplayEvent(text, kind);
            };
    TakeBaselines();
    CacheTexts();
    started = true;
}

// The run's own counts are added to what cumulative missions held when it began.
void InGameMissionController::TakeBaselines() {
    if (!missionManager) return;
    // Copies the count into tmpVal while it still holds only earlier runs' progress. Completed
    // missions and those not marked permanent keep their tmpVal.
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot)
        if (Mission* m = missionManager->ActiveMission(slot); m && !m->isCompleted && m->isPermanent)
            m->tmpVal = m->currentCount;
}

// Banner texts are made before the run, so completing a mission makes no new text mid-run.
void InGameMissionController::CacheTexts() {
    dailyText = LanguageHelper::GetMissionText(MissionType::DailyBossHunt, 0);
    if (!missionManager) return;
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot)
        if (const Mission* m = missionManager->ActiveMission(slot))
            missionTexts[static_cast<size_t>(slot)] =
                LanguageHelper::GetMissionText(m->missionType, m->targetCount);
}

void InGameMissionController::Update() {
    UpdateProgress();
}

// Returns the whole count, not an increase, so calling it every frame adds nothing twice. With 120
// coins at the start and 30 picked in this run, a CollectXCoins mission gets 150 each time; the
// in-a-run kind gets 30.
int InGameMissionController::ProgressCount(const Mission& m) const {
    const GameStats& run = Globals::gameStats;
    const SelectedPlane& plane = Globals::selectedPlane;
    const int base = m.tmpVal;
    switch (m.missionType) {
    case MissionType::ScoreXPoints:
        return base + Trunc(run.score);
    case MissionType::ScoreXPointsInARun:
        return Trunc(run.score);
    case MissionType::CollectXCoins:
        return base + run.pickedCoin;
    case MissionType::CollectXCoinsInARun:
        return run.pickedCoin;
    case MissionType::CollectXGems:
        return base + run.pickedGem;
    case MissionType::CollectAGem:
    case MissionType::CollectXGemsInARun:
        return run.pickedGem;
    case MissionType::CollectXPowerUps:
        return base + run.pickedPowerUp;
    case MissionType::CollectXPowerUpsInARun:
        return run.pickedPowerUp;
    case MissionType::FlyXMiles:
        return base + Trunc(run.flyDistance);
    case MissionType::FlyXMilesInARun:
        return Trunc(run.flyDistance);
    case MissionType::DontCollectCoinInXMiles:
        // The first coin drops the count from the miles flown to 0.
        return run.pickedCoin == 0 ? Trunc(run.flyDistance) : 0;
    case MissionType::DontTakeDamageInXMiles:
        // Having used a save-me keeps this at 0 even when health is full again.
        return plane.currentHealth >= plane.maxHealth && run.usedSaveMeCount == 0 ? Trunc(run.flyDistance)
                                                                                  : 0;
    case MissionType::UseAResurrection:
    case MissionType::UseXResurrectionsInARun:
        return resurrectionsUsed;
    case MissionType::UseXResurrections:
        return base + resurrectionsUsed;
    case MissionType::HealthBelow20PercentForXMilesInARun:
        // Measured from the distance noted in UpdateProgress when health first fell below the
        // limit: noted at 3.5 miles and now at 6.2, the count is 2.
        return isHealthBelow20Percent ? Trunc(run.flyDistance - healthBelow20PercentDistance) : 0;
    case MissionType::FlyAtHighAltitudeForXMiles:
        return base + Trunc(run.highAltitudeFlyDistance);
    case MissionType::FlyAtLowAltitudeForXMiles:
        return base + Trunc(run.lowAltitudeFlyDistance);
    case MissionType::CollectXCoinsWithCoinMagnet:
        return base + run.pickedCoinWithCoinMagnet;
    case MissionType::HitXRocksWhileInvulnerable:
        return base + run.rocksHitWhileInvulnerable;
    case MissionType::FlyXMilesWhileDrunk:
        return base + Trunc(run.drunkFlyDistance);
    case MissionType::KillXBosses:
        return base + run.killedBossCount;
    default:
        return m.currentCount; // counted elsewhere; its stored count stands
    }
}

// Each boost counts at most once a run, as 0 or 1. The cumulative kinds add that to tmpVal, so the
// baselines have to be taken before this is used.
int InGameMissionController::StartBoostCount(const Mission& m) {
    const GameStats& run = Globals::gameStats;
    switch (m.missionType) {
    case MissionType::UseHeadStartInARun:
        return Flag(run.startedWithHeadStart);
    case MissionType::UseXHeadStarts:
        return m.tmpVal + Flag(run.startedWithHeadStart);
    case MissionType::UseScoreBoosterInARun:
        return Flag(run.startedWithScoreBooster);
    case MissionType::UseXScoreBoosters:
        return m.tmpVal + Flag(run.startedWithScoreBooster);
    case MissionType::UseDoubleCoinsInARun:
        return Flag(run.startedWithDoubleCoins);
    case MissionType::UseXDoubleCoins:
        return m.tmpVal + Flag(run.startedWithDoubleCoins);
    case MissionType::UseNoPowerDownInARun:
        return Flag(run.startedWithNoPowerDown);
    case MissionType::UseXNoPowerDowns:
        return m.tmpVal + Flag(run.startedWithNoPowerDown);
    default:
        return m.currentCount;
    }
}

void InGameMissionController::UpdateProgress() {
    const SelectedPlane& plane = Globals::selectedPlane;
    // Counts stand still outside play and after the plane's death, so what was reached last
    // remains for later checks.
    if (!missionManager || !plane.isAlive || Globals::gameState != GameState::Playing) return;
    // Progress may be asked for before Start has run; the baselines must exist before the loop
    // overwrites the counts.
    if (!started) Start();
    // Notes the distance once, at the first drop below the limit; the flag stops later frames from
    // moving the mark. The test for a positive maximum avoids dividing by zero.
    if (!isHealthBelow20Percent && plane.maxHealth > 0 &&
        plane.currentHealth / plane.maxHealth < kLowHealthShare) {
        isHealthBelow20Percent = true;
        healthBelow20PercentDistance = Globals::gameStats.flyDistance;
    }
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot) {
        Mission* m = missionManager->ActiveMission(slot);
        if (!m || m->isCompleted) continue;
        // Kinds that ProgressCount does not know get their own count back, so what the event
        // handlers stored survives this assignment.
        m->currentCount = ProgressCount(*m);
        if (m->currentCount >= m->targetCount) CompleteMission(*m);
    }
}

void InGameMissionController::CompleteMission(Mission& mission) {
    // The banner depends on Complete returning true, so a completion the manager turns down shows
    // nothing.
    if (missionManager && missionManager->Complete(mission)) ShowMissionBanner(mission);
}

void InGameMissionController::ShowMissionBanner(const Mission& mission) {
    if (!displayEvent || !missionManager) return;
    // Looks for the mission by address, because the prepared texts are stored by slot. A mission
    // that is not in an active slot gets no banner.
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot)
        if (missionManager->ActiveMission(slot) == &mission) {
            const std::string& text = missionTexts[static_cast<size_t>(slot)];
            // The text is empty when the slot held no mission as the texts were made, so it is
            // built now instead.
            if (!text.empty()) displayEvent(text, EventDisplayType::MissionEvent);
            else displayEvent(LanguageHelper::GetMissionText(mission.missionType, mission.targetCount),
                              EventDisplayType::MissionEvent);
            return;
        }
}

// Takes the lowest slot that matches; if two open missions had the same type, only the first would
// be handled by the callers.
Mission* InGameMissionController::FirstOpen(MissionType type) {
    if (!missionManager) return nullptr;
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot)
        if (Mission* m = missionManager->ActiveMission(slot); m && !m->isCompleted && m->missionType == type)
            return m;
    return nullptr;
}

void InGameMissionController::HandleResurrectionUse() {
    // Touches no mission itself: the next recount passes this number to the resurrection missions.
    resurrectionsUsed += 1;
}

void InGameMissionController::HandleCoinsSpent(int numCoins) {
    Mission* m = FirstOpen(MissionType::SpendXCoins);
    if (!m) return;
    // Added straight to the stored count, since the run statistics read by ProgressCount have no
    // case for spending. With 400 stored, spending 150 makes 550.
    m->currentCount += numCoins;
    if (m->currentCount >= m->targetCount) CompleteMission(*m);
    // Saved even when the target is not reached, so partial spending is kept.
    missionManager->Save();
}

void InGameMissionController::HandleRepair() {
    Mission* m = FirstOpen(MissionType::RepairThePlane);
    if (!m) return;
    // One repair is enough: the mission is completed without comparing against its target.
    m->currentCount = 1;
    CompleteMission(*m);
    missionManager->Save();
}

void InGameMissionController::HandleBeatOwnScore() {
    Mission* m = FirstOpen(MissionType::BeatYourOwnScore);
    if (!m) return;
    // Set rather than added, as beating the score once fulfils the mission.
    m->currentCount = 1;
    CompleteMission(*m);
    missionManager->Save();
}

void InGameMissionController::CheckStartPowerUps() {
    if (!missionManager) return;
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot) {
        Mission* m = missionManager->ActiveMission(slot);
        if (!m || m->isCompleted) continue;
        // Missions not about boosts keep their count, but are still completed here if it already
        // meets the target. The counts stored now also stand in later updates, where ProgressCount
        // leaves these kinds alone.
        m->currentCount = StartBoostCount(*m);
        if (m->currentCount >= m->targetCount) CompleteMission(*m);
    }
}

void InGameMissionController::HandleBossKill() {
    if (!missionManager) return;
    bool changed = false;
    // Only the single-kill mission is handled here; KillXBosses is counted from the run's
    // statistics in ProgressCount.
    if (Mission* m = FirstOpen(MissionType::KillABoss)) {
        m->currentCount = 1;
        CompleteMission(*m);
        changed = true;
    }
    if (missionManager->dailyMission.isActive) {
        // The daily banner pays the day's reward as it is queued, before the hunt closes.
        if (displayEvent) {
            displayEvent(dailyText, EventDisplayType::DailyEvent);
            ++missionManager->dailyRewardsPaid;
        }
        missionManager->HandleDailyMissionCompleted();
        changed = true;
    }
    // One save covers both the mission and the daily hunt, and a kill that changed neither writes
    // nothing.
    if (changed) missionManager->Save();
}

} // namespace game
