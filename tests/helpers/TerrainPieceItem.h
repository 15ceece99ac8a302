#pragma once
// The scenario item that lays the catalogue's piece of a given name, for tests that choose the
// pieces to fly over.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/world/ScenarioItem.h"
#include "game/world/TerrainManager.h"

namespace testterrain {

inline game::ScenarioItem PieceItem(game::TerrainManager* c, const std::string& name) {
    using game::TerrainDirection;
    const std::pair<std::vector<engine::GameObject*>*, TerrainDirection> lists[] = {
        {&c->goStraightTerrains, TerrainDirection::Straight},
        {&c->turnLeftTerrains, TerrainDirection::Left},
        {&c->turnRightTerrains, TerrainDirection::Right}};
    for (const auto& [list, dir] : lists)
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i]->name == name) return {dir, static_cast<int>(i)};
    ADD_FAILURE() << "no piece " << name;
    return {};
}

} // namespace testterrain
