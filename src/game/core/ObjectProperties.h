#pragma once
// Placement price, collision damage and kind of a pooled obstacle or enemy.
#include "engine/scene/Component.h"
#include "game/combat/HandicapType.h"

namespace game {

class ObjectProperties : public engine::Component {
  public:
    int difficultyLevel = 0;     // what one copy takes from the placement budget
    float damageOnCollision = 0; // damage dealt when the plane runs into it
    HandicapType handicapType = HandicapType::None;
};

} // namespace game
