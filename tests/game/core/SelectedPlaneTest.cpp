/*
 * Checks the state of the plane in play: how a hit is split between health and armor, how fuel
 * runs out, and what a reset restores. Hit and DropFuel can both end the plane's life, and Reset
 * brings it back. Capacities and armor are not part of a reset; they come from the chosen plane's
 * AirplanePrefs.
 */
#include <gtest/gtest.h>

#include "game/core/AirplanePrefs.h"
#include "game/core/SelectedPlane.h"

using game::DamageSide;
using game::SelectedPlane;
using game::ShieldMode;

namespace {

// The order matters: Reset fills health from the maximum, so that is set first, and it clears the
// shield mode, so the mode is set last. Armor is set directly because Reset leaves it alone.
SelectedPlane PlaneWith(float health, float armor, ShieldMode mode) {
    SelectedPlane p;
    p.maxHealth = health;
    p.maxArmor = armor;
    p.currentArmor = armor;
    p.Reset();
    p.shieldMode = mode;
    return p;
}

// Armor absorbs armor / 440 of the damage, and a fifth of what gets through wears it down. With
// 110 armor and 40 damage, 40 * (1 - 110 / 440) = 30 reaches health and armor drops by 6 to 104.
// For Skull the full 40 gets through, so armor drops by 8 to 102.
TEST(SelectedPlaneHit, DamageByShieldMode) {
    struct Case {
        ShieldMode mode;
        float armor, damage;
        float healthAfter, armorAfter;
    } cases[] = {
        {ShieldMode::NoShield, 0, 40, 60, 0},
        {ShieldMode::NoShield, 110, 40, 70, 104}, // a quarter absorbed, armor wears by 30 / 5
        {ShieldMode::Magnet, 110, 40, 70, 104},   // other modes protect like no shield
        {ShieldMode::Invulnerable, 110, 40, 100, 110},
        {ShieldMode::AutoPilot, 110, 40, 100, 110},
        {ShieldMode::Skull, 110, 40, 60, 102},     // ignores armor, still wears it
        {ShieldMode::NoShield, 880, 40, 100, 880}, // armor beyond 440 absorbs all but never heals
        {ShieldMode::NoShield, 10, -30, 100, 10},  // negative damage is no hit
    };
    for (const Case& c : cases) {
        SelectedPlane p = PlaneWith(100, c.armor, c.mode);
        p.Hit(DamageSide::Left, c.damage);
        EXPECT_FLOAT_EQ(p.currentHealth, c.healthAfter) << static_cast<int>(c.mode) << " armor " << c.armor;
        EXPECT_FLOAT_EQ(p.currentArmor, c.armorAfter) << static_cast<int>(c.mode) << " armor " << c.armor;
        EXPECT_TRUE(p.isAlive);
    }
}

TEST(SelectedPlaneHit, SidesAddUpAndFatalHitStillWearsArmor) {
    SelectedPlane p = PlaneWith(100, 0, ShieldMode::NoShield);
    p.Hit(DamageSide::Right, 30);
    p.Hit(DamageSide::Left, 20);
    EXPECT_FLOAT_EQ(p.damageRight, 30);
    EXPECT_FLOAT_EQ(p.damageLeft, 20);
    EXPECT_FLOAT_EQ(p.currentHealth, 50);

    // Armor is given only now, so the two hits above took their full 50 from health. Of the next
    // hit about 197.7 gets through; a fifth of that is 39.5, more than the 5 left, hence the
    // clamp.
    p.currentArmor = 5;
    p.Hit(DamageSide::Right, 200); // 200 - 5 * 200 / 440 gets through
    EXPECT_FALSE(p.isAlive);
    EXPECT_FLOAT_EQ(p.currentHealth, 0);
    EXPECT_FLOAT_EQ(p.currentArmor, 0); // worn, clamped at zero

    const float damageAtDeath = p.damageRight;
    p.Hit(DamageSide::Right, 50); // a wreck takes no more hits
    EXPECT_FLOAT_EQ(p.damageRight, damageAtDeath);
}

TEST(SelectedPlaneFuel, EmptyTankKillsEvenAtFullHealth) {
    SelectedPlane p = PlaneWith(100, 50, ShieldMode::NoShield);
    p.maxFuel = 10;
    // The helper's own reset ran before maxFuel was changed, so the tank has to be filled again.
    p.Reset();
    p.DropFuel(4);
    EXPECT_FLOAT_EQ(p.currentFuel, 6);
    EXPECT_TRUE(p.isAlive);
    // Takes exactly what is left: reaching 0 is enough to kill, without going below it.
    p.DropFuel(6);
    EXPECT_FALSE(p.isAlive);
    EXPECT_FLOAT_EQ(p.currentFuel, 0);
    EXPECT_FLOAT_EQ(p.currentHealth, 100);
}

TEST(SelectedPlaneReset, RestoresRunStateButKeepsArmorAndCapacities) {
    SelectedPlane p = PlaneWith(120, 80, ShieldMode::Drunk);
    p.maxFuel = 90;
    p.Hit(DamageSide::Left, 500);
    p.DropFuel(200);
    p.shieldWearOffTime = 7;
    p.isShieldWearingOff = p.shieldWearOffTimeToBeExtended = true;
    // Read after the hit, so the check below shows that a reset does not repair armor, while
    // maxArmor keeps its 80.
    const float wornArmor = p.currentArmor;
    p.Reset();
    EXPECT_TRUE(p.isAlive);
    EXPECT_FLOAT_EQ(p.damageLeft + p.damageRight, 0);
    EXPECT_FLOAT_EQ(p.currentHealth, 120);
    EXPECT_FLOAT_EQ(p.currentFuel, 90);
    EXPECT_EQ(p.shieldMode, ShieldMode::NoShield);
    EXPECT_FLOAT_EQ(p.shieldWearOffTime, 20);
    EXPECT_FALSE(p.isShieldWearingOff || p.shieldWearOffTimeToBeExtended);
    EXPECT_FLOAT_EQ(p.currentArmor, wornArmor);
    EXPECT_FLOAT_EQ(p.maxArmor, 80);
}

// All seven values differ, so a mix-up between two fields would show. Full and current armor are
// separate: a plane with 90 of 150 left starts with 90.
TEST(SelectedPlaneReset, TakesTheChosenPlanesStats) {
    game::AirplanePrefs prefs;
    prefs.startHitPoint = 210;
    prefs.startArmor = 150;
    prefs.currentArmor = 90;
    prefs.startFuel = 130;
    prefs.startManeuver = 170;
    prefs.startDamage = 60;
    prefs.initialSpeed = 180;
    SelectedPlane p;
    p.SetFromAirplanePrefs(prefs);
    EXPECT_FLOAT_EQ(p.maxHealth, 210);
    EXPECT_FLOAT_EQ(p.maxArmor, 150);
    EXPECT_FLOAT_EQ(p.currentArmor, 90);
    EXPECT_FLOAT_EQ(p.maxFuel, 130);
    EXPECT_FLOAT_EQ(p.maneuverability, 170);
    EXPECT_FLOAT_EQ(p.planeDamage, 60);
    EXPECT_EQ(p.initialSpeed, 180);
}

} // namespace
