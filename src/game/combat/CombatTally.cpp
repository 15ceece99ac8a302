#include "game/combat/CombatTally.h"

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

void CombatTally::Reset() {
    handicapsPlaced = handicapsHit = handicapsDodged = 0;
    coinsCollected = gemsCollected = fuelCollected = powerItemsCollected = 0;
    shellsFired = missilesLaunched = 0;
}

const char* CombatTally::HandicapName(HandicapType type) {
    switch (type) {
    case HandicapType::None: return "none";
    case HandicapType::Terrain: return "terrain";
    case HandicapType::Rock: return "rock";
    case HandicapType::Helicopter: return "helicopter";
    case HandicapType::Bridge: return "bridge";
    case HandicapType::Kamikaze: return "kamikaze";
    case HandicapType::Missile: return "missile";
    case HandicapType::Turret: return "turret";
    case HandicapType::TurretAmmo: return "turretAmmo";
    case HandicapType::Yacht: return "yacht";
    case HandicapType::Wall: return "wall";
    }
    return "unknown";
}

const char* CombatTally::DeathCause() {
    const SelectedPlane& plane = Globals::selectedPlane;
    if (plane.isAlive) return "alive";
    if (plane.currentFuel <= 0) return "fuel";
    return HandicapName(Globals::lastCollidedHandicap);
}

} // namespace game
