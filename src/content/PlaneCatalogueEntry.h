#pragma once
// One authored plane: what the garage and the run read (name, flags, speed, the start and cap of
// its five stats) and what its model is built from (family, colours, wing layout, engines).
#include <cstdint>

#include "content/PlaneWingStyle.h"
#include "game/audio/AirplaneType.h"

namespace content {

struct PlaneCatalogueEntry {
    const char* name;   // shown in the garage, English
    const char* nameTr; // the same name in Turkish
    game::AirplaneType family;
    bool isIAP;    // sold only by purchase
    bool isLocked; // before the player owns it
    int initialSpeed;
    int startHitPoint, maxHitPoint;
    int startArmor, maxArmor;
    int startFuel, maxFuel;
    int startManeuver, maxManeuver;
    int startDamage, maxDamage;
    // For the model.
    uint32_t mainColor;   // 0xRRGGBB, fuselage and wings
    uint32_t accentColor; // 0xRRGGBB, stripes, nose, engine parts
    PlaneWingStyle wingStyle;
    int engineCount;        // propellers, jet nozzles or thrusters
    const char* silhouette; // one line for the modeller
};

} // namespace content
