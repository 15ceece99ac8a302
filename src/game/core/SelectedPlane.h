#pragma once
// Live state of the plane flying this run: damage, armor, fuel, the active shield mode and the
// plane's stats copied from its catalogue entry.
#include "game/core/DamageSide.h"
#include "game/core/ShieldMode.h"

namespace game {

class AirplanePrefs;

struct SelectedPlane {
    // Armor divides damage by this: armor 100 takes away about 23 % of a hit.
    static constexpr float kArmorAbsorbDivisor = 440;
    // Armor wears by a fifth of the damage that got through.
    static constexpr float kArmorWearDivisor = 5;
    static constexpr float kDefaultShieldWearOffTime = 20;
    // Stats before a plane is chosen, the same as a fresh catalogue entry, so a run started
    // without the garage still flies.
    static constexpr float kDefaultStat = 100;
    static constexpr int kDefaultInitialSpeed = 120;

    SelectedPlane() { Reset(); }

    int index = 0;
    bool isAlive = true;
    float damageLeft = 0;
    float damageRight = 0;
    float maxArmor = kDefaultStat;
    float currentArmor = kDefaultStat;
    float maxHealth = kDefaultStat;
    float currentHealth = kDefaultStat;
    float maxFuel = kDefaultStat;
    float currentFuel = kDefaultStat;
    float maneuverability = kDefaultStat;
    float planeDamage = kDefaultStat;
    ShieldMode shieldMode = ShieldMode::NoShield;
    float shieldWearOffTime = kDefaultShieldWearOffTime;
    bool shieldWearOffTimeToBeExtended = false;
    bool isShieldWearingOff = false;
    int initialSpeed = kDefaultInitialSpeed;

    // Back to a healthy, full plane; armor and the capacities stay as they are.
    void Reset();
    void Hit(DamageSide side, float damage);
    void DropFuel(float amount);
    // Takes the chosen plane's current stats, as the garage's play button does.
    void SetFromAirplanePrefs(const AirplanePrefs& prefs);
};

} // namespace game
