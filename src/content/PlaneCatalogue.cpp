/*
 * Holds the garage planes as one constant table and copies a chosen row into a plane's prefs. A
 * caller picks a row by index, either from the whole array or through the bounds-checked lookup,
 * and hands it to the copy, the only step here that writes anything. Rows are filled by position,
 * so the values in each must follow the field order of PlaneCatalogueEntry. A row's place in the
 * table is its plane index, so moving a row changes which plane an index means.
 */
#include "content/PlaneCatalogue.h"

#include "game/core/AirplanePrefs.h"

namespace content {

namespace {
using game::AirplaneType;
using W = PlaneWingStyle;

// Every stat's range is ten upgrades' worth times the plane's upgrade count (4 for the first
// plane, 10 for the last three). Armor stays well below the level where it would absorb a
// whole hit.
// clang-format off
constexpr std::array<PlaneCatalogueEntry, kPlaneCatalogueSize> kPlanes{{
    // name, Turkish, family, IAP, locked, speed,
    // hit points, armor, fuel, maneuver, damage (start, max),
    // main, accent, wings, engines, silhouette
    {"Dandelion", "Karahindiba", AirplaneType::Biplane, false, false, 120,
     100, 140, 40, 80, 100, 140, 100, 140, 40, 80,
     0xF2D16B, 0xC8553D, W::BiplaneStraight, 1, "stubby yellow trainer, open cockpit, two-blade prop"},
    {"Sparrowhawk", "Atmaca", AirplaneType::Biplane, false, true, 124,
     120, 170, 50, 100, 110, 160, 110, 160, 50, 100,
     0x8FB8DE, 0xF4F1E8, W::BiplaneStaggered, 1, "slim sky-blue racer, staggered wings, spinner nose"},
    {"Meadowlark", "Tarlakuşu", AirplaneType::Biplane, false, true, 128,
     140, 200, 60, 120, 120, 180, 120, 180, 60, 120,
     0x7BA05B, 0xF2C14E, W::ParasolMonoplane, 1, "green parasol wing on struts, spoked wheels"},
    {"Barnstormer", "Panayır Kuşu", AirplaneType::Biplane, false, true, 132,
     160, 230, 70, 140, 130, 200, 130, 200, 70, 140,
     0xC8553D, 0xF4F1E8, W::BiplaneStraight, 1, "red show biplane, white chevrons, big round cowling"},
    {"Tinker Moth", "Tamirci Güve", AirplaneType::Biplane, false, true, 138,
     180, 260, 80, 160, 140, 220, 140, 220, 80, 160,
     0xB58B5A, 0x3E5C76, W::Triplane, 1, "brown patched triplane, tall fin, exposed engine"},
    {"Hedge Runner", "Çit Koşucusu", AirplaneType::Biplane, false, true, 142,
     200, 280, 90, 170, 150, 230, 150, 230, 90, 170,
     0x4F7C5A, 0xE8B04B, W::LowWingMonoplane, 1, "dark green low-wing fighter, yellow nose ring"},
    {"Golden Gander", "Altın Kaz", AirplaneType::Biplane, true, true, 146,
     220, 300, 100, 180, 160, 240, 160, 240, 100, 180,
     0xE3B341, 0x7A3B2E, W::GullWing, 1, "polished gold gull-wing, maroon trim, three-blade prop"},
    {"Thunderbuzz", "Gök Gürültüsü", AirplaneType::Biplane, false, true, 150,
     240, 330, 110, 200, 170, 260, 170, 260, 110, 200,
     0x3E5C76, 0xF2D16B, W::GullWing, 2, "navy twin-prop gull-wing, lightning flash on the sides"},
    {"Iron Pelican", "Demir Pelikan", AirplaneType::Biplane, false, true, 155,
     260, 350, 120, 210, 180, 270, 180, 270, 120, 210,
     0x8A8D91, 0xD9683A, W::LowWingMonoplane, 2, "grey heavy twin-engine, deep belly, orange tips"},
    {"Swiftfire", "Çevik Alev", AirplaneType::Jet, false, true, 170,
     280, 370, 130, 220, 200, 290, 200, 290, 140, 230,
     0xE07A3F, 0x2D2D34, W::SweptJet, 1, "orange swept-wing jet, single nozzle, bubble canopy"},
    {"Glass Falcon", "Cam Şahin", AirplaneType::Jet, false, true, 175,
     300, 390, 140, 230, 210, 300, 210, 300, 150, 240,
     0xDCE6EE, 0x3A86C8, W::DeltaJet, 1, "white delta jet, blue glass canopy, no tailplane"},
    {"Nightjar", "Çobanaldatan", AirplaneType::Jet, true, true, 180,
     320, 410, 150, 240, 220, 310, 220, 310, 160, 250,
     0x2B2F3A, 0xB0413E, W::ForwardSweptJet, 2, "matte black forward-swept jet, red canards, twin nozzles"},
    {"Comet Rider", "Kuyruklu Yıldız", AirplaneType::Spaceship, false, true, 195,
     350, 450, 160, 260, 240, 340, 240, 340, 180, 280,
     0x5B4B8A, 0x6FE3D6, W::RingSaucer, 3, "violet saucer in a glowing teal ring, three thrusters"},
    {"Starling Nova", "Nova Sığırcığı", AirplaneType::Spaceship, false, true, 200,
     380, 480, 170, 270, 260, 360, 260, 360, 200, 300,
     0x2F8F9D, 0xF5E27A, W::CrescentWing, 2, "teal crescent blade, pale gold engine pods"},
    {"Aurora Ghost", "Kutup Işığı", AirplaneType::Spaceship, true, true, 210,
     420, 520, 180, 280, 280, 380, 280, 380, 220, 320,
     0xEDEFF5, 0x9B6DE0, W::TwinHullStar, 4, "pearl twin-hull starcraft, violet glow, four thrusters"},
}};
// clang-format on
} // namespace

// Returns the table itself rather than a copy; it is constant and lives as long as the process, so
// a caller may keep the reference.
const std::array<PlaneCatalogueEntry, kPlaneCatalogueSize>& PlaneCatalogue() {
    return kPlanes;
}

// The pointer leads into the constant table, so the caller must not free it. Index 0 gives
// Dandelion and 14 gives Aurora Ghost, while -1 and 15 give null.
const PlaneCatalogueEntry* FindPlaneEntry(int planeIndex) {
    // The array's own indexing does no range check, so this must come first. The size is already
    // one past the last row, hence the >=.
    if (planeIndex < 0 || planeIndex >= kPlaneCatalogueSize) return nullptr;
    return &kPlanes[planeIndex];
}

// Takes a reference, so a null from FindPlaneEntry must be ruled out before the call. The Turkish
// name, family, colours, wing style, engine count and silhouette are not copied.
void ApplyPlaneEntry(const PlaneCatalogueEntry& entry, game::AirplanePrefs& prefs) {
    prefs.planeName = entry.name;
    prefs.isIAP = entry.isIAP;
    // Overwrites whatever lock state the prefs held: only the first row is unlocked, so applying
    // any other entry locks that plane again.
    prefs.isLocked = entry.isLocked;
    // Speed has a single value; the five stats below each come as a start and a maximum.
    prefs.initialSpeed = entry.initialSpeed;
    prefs.startHitPoint = entry.startHitPoint;
    prefs.maxHitPoint = entry.maxHitPoint;
    prefs.startArmor = entry.startArmor;
    prefs.maxArmor = entry.maxArmor;
    // The table has no column for current armor, so it is taken from the starting value, not the
    // maximum: Dandelion gets 40, not 80. Applying an entry again therefore also resets any armor
    // wear.
    prefs.currentArmor = entry.startArmor;
    prefs.startFuel = entry.startFuel;
    prefs.maxFuel = entry.maxFuel;
    prefs.startManeuver = entry.startManeuver;
    prefs.maxManeuver = entry.maxManeuver;
    prefs.startDamage = entry.startDamage;
    prefs.maxDamage = entry.maxDamage;
}

} // namespace content
