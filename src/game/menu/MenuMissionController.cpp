/*
 * Feeds the missions in the active slots with the player's progress in the menu. Awake looks up
 * the mission manager and the plane list, and Update reruns a counting pass that works plane and
 * ability counts out afresh. Payments come in through the Handle* calls instead, which pick the
 * first open mission of a type. Both paths end in Complete, which saves and shows the banner.
 * Without a mission manager they do nothing.
 */
#include "game/menu/MenuMissionController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/AirplaneManager.h"
#include "game/core/AirplanePrefs.h"
#include "game/core/Globals.h"
#include "game/hud/EventDisplayer.h"
#include "game/localization/LanguageHelper.h"
#include "game/missions/MissionManager.h"

namespace game {

void MenuMissionController::Awake() {
    engine::World& world = *gameObject()->world();
    missionManager = MissionManager::Find(world);
    // Keeps a pointer to the manager's own list, not a copy, so later purchases show up in the
    // counts; that component must outlive this one's use of it.
    if (engine::GameObject* main = world.Find("Main Manager"))
        if (auto* planes = main->GetComponent<AirplaneManager>()) airplanePrefs = &planes->airplanePrefs;
}

// Coins spent count from where they stood when the menu was entered.
void MenuMissionController::Start() {
    // A banner hook set before Start is kept; the EventDisplayer on this object is the fallback.
    if (!displayEvent)
        if (auto* banners = GetComponent<EventDisplayer>())
            displayEvent = [banners](const std::string& text, EventDisplayType kind) { banners->DisplayEvent(text, kind); };
    if (!missionManager) return;
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot)
        if (Mission* m = missionManager->ActiveMission(slot); m && !m->isCompleted && m->isPermanent)
            m->tmpVal = m->currentCount;
}

void MenuMissionController::Update() {
    CountProgress();
}

// Null entries and locked planes are skipped. Three unlocked planes give 2, one gives 0, and none
// also gives 0 rather than -1.
int MenuMissionController::OwnedPlanes(const std::vector<AirplanePrefs*>& planes) {
    int owned = 0;
    for (const AirplanePrefs* p : planes)
        if (p && !p->isLocked) ++owned;
    return owned > 0 ? owned - 1 : 0; // the first plane comes with the game
}

// A plane counts when all five starting values equal their maximums; one value short leaves it
// out.
int MenuMissionController::FullyUpgradedPlanes(const std::vector<AirplanePrefs*>& planes) {
    int full = 0;
    for (const AirplanePrefs* p : planes)
        if (p && p->startHitPoint == p->maxHitPoint && p->startArmor == p->maxArmor && p->startFuel == p->maxFuel &&
            p->startManeuver == p->maxManeuver && p->startDamage == p->maxDamage)
            ++full;
    return full;
}

bool MenuMissionController::IsThereFullyUpgradedAbility(const PlayerStats& s) {
    const int counts[] = {s.saveMeUpgradeCount,
                          s.cheaperRepairUpgradeCount,
                          s.gemFinderUpgradeCount,
                          s.fuelUpgradeCount,
                          s.powerUpInvulnerableUpgradeCount,
                          s.powerUpAutoPilotUpgradeCount,
                          s.powerUpMagnetUpgradeCount,
                          s.powerUpDoubleScoreUpgradeCount,
                          s.powerDownHalfScoreUpgradeCount,
                          s.powerDownDrunkUpgradeCount,
                          s.powerDownSkullUpgradeCount,
                          s.powerDownRepelUpgradeCount};
    for (int c : counts)
        if (c == PlayerStats::kMaxAbilityUpgradeCount) return true;
    return false;
}

bool MenuMissionController::IsThereFullyUpgradedAbility() const {
    return IsThereFullyUpgradedAbility(Globals::playerStats);
}

void MenuMissionController::CountProgress() {
    if (!missionManager) return;
    static const std::vector<AirplanePrefs*> kNone;
    // With no plane list the counts run over an empty one and come out as 0; it is static so the
    // reference stays valid.
    const std::vector<AirplanePrefs*>& planes = airplanePrefs ? *airplanePrefs : kNone;
    const int owned = OwnedPlanes(planes);
    const int full = FullyUpgradedPlanes(planes);
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot) {
        Mission* m = missionManager->ActiveMission(slot);
        if (!m || m->isCompleted) continue;
        switch (m->missionType) {
        case MissionType::BuyAPlane:
        case MissionType::BuyXPlanes:
            // Counts are assigned, not added, so repeating the pass every frame cannot inflate
            // them.
            m->currentCount = owned;
            break;
        case MissionType::FullyUpgradeAPlane:
        case MissionType::FullyUpgradeSecondPlane:
            m->currentCount = full;
            break;
        case MissionType::FullyUpgradeAnAbility:
            m->currentCount = IsThereFullyUpgradedAbility() ? 1 : 0;
            break;
        default:
            break;
        }
        // This check follows the switch, so it also completes missions of other types whose count
        // has already reached the target.
        if (m->currentCount >= m->targetCount) Complete(*m);
    }
}

// The lowest slot wins, so when two open missions share a type, one call advances just the first.
Mission* MenuMissionController::FirstOpen(MissionType type) {
    if (!missionManager) return nullptr;
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot)
        if (Mission* m = missionManager->ActiveMission(slot); m && !m->isCompleted && m->missionType == type)
            return m;
    return nullptr;
}

void MenuMissionController::Complete(Mission& mission) {
    // A refusal from the manager ends it here, with no save and no banner.
    if (!missionManager || !missionManager->Complete(mission)) return;
    missionManager->Save();
    if (displayEvent)
        displayEvent(LanguageHelper::GetMissionText(mission.missionType, mission.targetCount),
                     EventDisplayType::MissionEvent);
}

// With 90 of 100 coins counted, spending 15 makes 105 and completes the mission. Zero or negative
// amounts are ignored.
void MenuMissionController::HandleCoinsSpent(int numCoins) {
    Mission* m = FirstOpen(MissionType::SpendXCoins);
    if (!m || numCoins <= 0) return;
    m->currentCount += numCoins;
    if (m->currentCount >= m->targetCount) Complete(*m);
    // Partial progress is saved too. A found mission implies a mission manager, so the pointer
    // needs no check here.
    missionManager->Save();
}

void MenuMissionController::CompleteFirstOpen(MissionType type) {
    // The target count is not consulted: a single upgrade or repair is enough.
    if (Mission* m = FirstOpen(type)) Complete(*m);
}

void MenuMissionController::HandleUpgradeAbility() {
    CompleteFirstOpen(MissionType::UpgradeAnAbility);
}

void MenuMissionController::HandleRepair() {
    CompleteFirstOpen(MissionType::RepairThePlane);
}

} // namespace game
