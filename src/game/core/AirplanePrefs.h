#pragma once
// Catalogue values of one plane, on its model object: name, lock and purchase flags, speed, and
// the current (upgraded) value and cap of each of its five stats. Each garage upgrade adds 10.
#include <string>

#include "engine/scene/Component.h"

namespace game {

class AirplanePrefs : public engine::Component {
  public:
    static constexpr int kDefaultInitialSpeed = 120;
    static constexpr int kDefaultStat = 100;

    int planeListIndex = 0;
    std::string planeName;
    bool isIAP = false;
    bool isLocked = false;
    int initialSpeed = kDefaultInitialSpeed;
    int startHitPoint = kDefaultStat;
    int maxHitPoint = kDefaultStat;
    int startArmor = kDefaultStat;
    int maxArmor = kDefaultStat;
    int currentArmor = kDefaultStat;
    int startFuel = kDefaultStat;
    int maxFuel = kDefaultStat;
    int startManeuver = kDefaultStat;
    int maxManeuver = kDefaultStat;
    int startDamage = kDefaultStat;
    int maxDamage = kDefaultStat;
};

} // namespace game
