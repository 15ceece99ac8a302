#pragma once
// One step of a scenario: which catalogue list (by direction) and which piece in it.
#include "game/world/TerrainDirection.h"

namespace game {

struct ScenarioItem {
    int index = 0;
    TerrainDirection direction = TerrainDirection::Straight;

    ScenarioItem() = default;
    ScenarioItem(TerrainDirection direction, int index) : index(index), direction(direction) {}

    // Left and right corners have lists of their own; every other direction is a straight piece.
    bool IsCorner() const { return direction == TerrainDirection::Left || direction == TerrainDirection::Right; }
    bool operator==(const ScenarioItem& other) const {
        return index == other.index && IsCorner() == other.IsCorner() &&
               (!IsCorner() || direction == other.direction);
    }
};

} // namespace game
