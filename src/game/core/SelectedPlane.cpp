/*
 * Keeps the flying plane's condition during a run. Hits add to a damage total per side, from which
 * health is recomputed, while fuel drains separately; either one reaching zero ends the plane.
 * Stats copied from the catalogue only raise the capacities, so Reset has to follow to fill health
 * and fuel to them.
 */
#include "game/core/SelectedPlane.h"

#include <algorithm>

#include "game/core/AirplanePrefs.h"

namespace game {

void SelectedPlane::Reset() {
    isAlive = true;
    damageLeft = 0;
    damageRight = 0;
    currentHealth = maxHealth;
    currentFuel = maxFuel;
    shieldMode = ShieldMode::NoShield;
    shieldWearOffTime = kDefaultShieldWearOffTime;
    shieldWearOffTimeToBeExtended = false;
    isShieldWearingOff = false;
}

void SelectedPlane::Hit(DamageSide side, float damage) {
    if (!isAlive) return;

    // With armor 100, a hit of 44 loses 100 * 44 / 440 = 10 and lands as 34; armor then wears by
    // 34 / 5 = 6.8 to 93.2.
    float effective = damage - currentArmor * damage / kArmorAbsorbDivisor;
    if (shieldMode == ShieldMode::Invulnerable || shieldMode == ShieldMode::AutoPilot)
        effective = 0;
    else if (shieldMode == ShieldMode::Skull)
        effective = damage;
    // A hit never heals, whatever the armor or the caller passes.
    effective = std::max(0.0f, effective);

    if (side == DamageSide::Right)
        damageRight += effective;
    else
        damageLeft += effective;

    // Recomputed from the totals, so a change to currentHealth alone is lost at the next hit.
    currentHealth = maxHealth - damageLeft - damageRight;
    if (currentHealth <= 0) {
        isAlive = false;
        currentHealth = 0;
    }
    currentArmor = std::max(0.0f, currentArmor - effective / kArmorWearDivisor);
}

void SelectedPlane::DropFuel(float amount) {
    currentFuel -= amount;
    if (currentFuel <= 0) {
        isAlive = false;
        currentFuel = 0;
    }
}

void SelectedPlane::SetFromAirplanePrefs(const AirplanePrefs& prefs) {
    maxHealth = static_cast<float>(prefs.startHitPoint);
    currentArmor = static_cast<float>(prefs.currentArmor);
    maxArmor = static_cast<float>(prefs.startArmor);
    maxFuel = static_cast<float>(prefs.startFuel);
    maneuverability = static_cast<float>(prefs.startManeuver);
    planeDamage = static_cast<float>(prefs.startDamage);
    initialSpeed = prefs.initialSpeed;
}

} // namespace game
