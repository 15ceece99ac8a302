/*
 * Keeps running combat counts and writes them into a JSON summary. The counters are static and
 * shared by the whole program; some are raised directly by other classes, as the plane's contact
 * handler does with handicapsHit. Hits and run endings are also sorted by kind, with the enum
 * value as array index. AppendSummary combines the counts with a fresh look at the pools and the
 * plane, and changes no counter, so it can be called more than once.
 */
#include "game/combat/CombatTally.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"

namespace game {

int64_t CombatTally::handicapsPlaced = 0;
int64_t CombatTally::handicapsHit = 0;
int64_t CombatTally::handicapsDodged = 0;
int64_t CombatTally::coinsCollected = 0;
int64_t CombatTally::gemsCollected = 0;
int64_t CombatTally::fuelCollected = 0;
int64_t CombatTally::powerItemsCollected = 0;
int64_t CombatTally::shellsFired = 0;
int64_t CombatTally::missilesLaunched = 0;
int64_t CombatTally::bossesKilled = 0;
int64_t CombatTally::planeShellsFired = 0;
int64_t CombatTally::pooledAtStart = 0;
std::array<int64_t, CombatTally::kKinds> CombatTally::hitsByKind{};
std::array<int64_t, CombatTally::kKinds> CombatTally::deathsByKind{};
int64_t CombatTally::deathsByFuel = 0;

// A new counter needs a line here too, or it carries over past a reset.
void CombatTally::Reset() {
    handicapsPlaced = handicapsHit = handicapsDodged = 0;
    coinsCollected = gemsCollected = fuelCollected = powerItemsCollected = 0;
    shellsFired = missilesLaunched = bossesKilled = planeShellsFired = 0;
    // Cleared with the rest, so the starting pool size has to be stored after a reset, not before.
    pooledAtStart = 0;
    hitsByKind.fill(0);
    deathsByKind.fill(0);
    deathsByFuel = 0;
}

// These names become keys in the summary. Kinds without a case would share "unknown", and the last
// one written would replace the others.
const char* CombatTally::HandicapName(HandicapType type) {
    switch (type) {
    case HandicapType::None:
        return "none";
    case HandicapType::Terrain:
        return "terrain";
    case HandicapType::Rock:
        return "rock";
    case HandicapType::Helicopter:
        return "helicopter";
    case HandicapType::Bridge:
        return "bridge";
    case HandicapType::Kamikaze:
        return "kamikaze";
    case HandicapType::Missile:
        return "missile";
    case HandicapType::Turret:
        return "turret";
    case HandicapType::TurretAmmo:
        return "turretAmmo";
    case HandicapType::Yacht:
        return "yacht";
    case HandicapType::Wall:
        return "wall";
    }
    return "unknown";
}

const char* CombatTally::DeathCause() {
    const SelectedPlane& plane = Globals::selectedPlane;
    if (plane.isAlive) return "alive";
    // Fuel is tested first because the last collision is remembered from earlier hits: a plane
    // that grazed a rock and later ran dry must report "fuel", not "rock".
    if (plane.currentFuel <= 0) return "fuel";
    return HandicapName(Globals::lastCollidedHandicap);
}

} // namespace game

namespace game {

void CombatTally::NoteHit(HandicapType type) {
    // The range check keeps a value outside the known kinds from writing past the array; such a
    // hit is missing from the breakdown.
    int i = static_cast<int>(type);
    if (i >= 0 && i < kKinds) hitsByKind[i] += 1;
}

// Reads the globals as they are now, so it must be called before fuel or the last collision is
// reset for the next run. Fuel comes first, as in DeathCause, so both name the same cause.
void CombatTally::NoteDeath() {
    if (Globals::selectedPlane.currentFuel <= 0) {
        deathsByFuel += 1;
        return;
    }
    int i = static_cast<int>(Globals::lastCollidedHandicap);
    if (i >= 0 && i < kKinds) deathsByKind[i] += 1;
}

void CombatTally::CountPools(const engine::World& world, int& pooled, int& parked) {
    // Zeroed before the early return, so the caller gets valid counts even without a main manager.
    pooled = parked = 0;
    engine::GameObject* main = world.FindIncludingInactive("Main Manager");
    if (!main) return;
    std::vector<engine::GameObject*> all;
    if (auto* items = main->GetComponent<ItemPoolManager>()) items->AllObjects(all);
    if (auto* handicaps = main->GetComponent<HandicapPoolManager>()) handicaps->AllObjects(all);
    for (engine::GameObject* o : all) {
        if (!o || o->IsDestroyed()) continue;
        ++pooled;
        // The test adds 0 or 1. An object must be both marked free and switched off, so with 10
        // pooled and 7 parked, 3 are in use or only half put away.
        parked += PoolParking::IsFree(o) && !o->activeSelf();
    }
}

void CombatTally::AppendSummary(const engine::World& world, nlohmann::ordered_json& summary) {
    int pooled = 0, parked = 0;
    CountPools(world, pooled, parked);
    nlohmann::ordered_json c;
    c["coinsCollected"] = coinsCollected;
    c["gemsCollected"] = gemsCollected;
    c["fuelCollected"] = fuelCollected;
    c["powerItemsCollected"] = powerItemsCollected;
    c["obstaclesPlaced"] = handicapsPlaced;
    c["obstaclesHit"] = handicapsHit;
    c["obstaclesDodged"] = handicapsDodged;
    c["shellsFired"] = shellsFired;
    c["missilesLaunched"] = missilesLaunched;
    c["planeShellsFired"] = planeShellsFired;
    c["bossesKilled"] = bossesKilled;
    // Describes the plane at this moment, so a summary taken during a run says "alive".
    c["now"] = DeathCause();
    nlohmann::ordered_json hits, ends;
    for (int i = 0; i < kKinds; ++i) {
        const char* name = HandicapName(static_cast<HandicapType>(i));
        // Kinds with a zero count are left out to keep the breakdown short.
        if (hitsByKind[i]) hits[name] = hitsByKind[i];
        if (deathsByKind[i]) ends[name] = deathsByKind[i];
    }
    if (deathsByFuel) ends["fuel"] = deathsByFuel;
    // A JSON value that never received a key is null; swapping in an empty object gives readers
    // the same type every time.
    c["hitsBy"] = hits.is_null() ? nlohmann::ordered_json::object() : hits;
    c["runsEndedBy"] = ends.is_null() ? nlohmann::ordered_json::object() : ends;
    c["pooledAtStart"] = pooledAtStart;
    // Counted now, so comparing it with pooledAtStart shows whether the pools grew.
    c["pooledAtEnd"] = pooled;
    c["parkedAtEnd"] = parked;
    summary["combat"] = c;
}

} // namespace game
