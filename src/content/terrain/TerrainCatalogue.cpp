/*
 * Holds the fixed table of terrain recipes, turns each into meshes once, and places the pieces in
 * a scene sorted by direction. A recipe's position in the table is the key that ties it to its
 * meshes, so the recipe and mesh lists always run in step. Scene objects are made anew for each
 * world, while the meshes behind them are shared.
 */
#include "content/terrain/TerrainCatalogue.h"

#include "content/terrain/TerrainPieceBuilder.h"
#include "engine/scene/World.h"
#include "game/world/TerrainManager.h"

namespace content {

using game::TerrainDirection;
using game::TerrainType;

namespace {
// Short names that keep the recipe table's columns narrow.
constexpr auto S = TerrainDirection::Straight;
constexpr auto L = TerrainDirection::Left;
constexpr auto R = TerrainDirection::Right;
} // namespace

// Order matters beyond the opening pieces: the menu backdrop picks its meshes by the positions 0,
// 1 and 2, so new recipes are best added after those.
const std::vector<TerrainPieceRecipe>& TerrainCatalogue::Recipes() {
    // The first two straight forest pieces open every run.
    static const std::vector<TerrainPieceRecipe> recipes = {
        {"ForestStraight1", TerrainType::Forest, S, 101, 2},
        {"ForestStraight2", TerrainType::Forest, S, 102, 0},
        {"ForestStraight3", TerrainType::Forest, S, 103, 1, Landmark::Windmill},
        {"ForestStraight4", TerrainType::Forest, S, 104, 3},
        {"ForestStraight5", TerrainType::Forest, S, 105, 4},
        {"ForestLeft1", TerrainType::Forest, L, 111, 0},
        {"ForestLeft2", TerrainType::Forest, L, 112, 1},
        {"ForestRight1", TerrainType::Forest, R, 121, 2},
        {"ForestRight2", TerrainType::Forest, R, 122, 0},
        {"DesertStraight1", TerrainType::Desert, S, 201, 0},
        {"DesertStraight2", TerrainType::Desert, S, 202, 1, Landmark::Ruins},
        {"DesertStraight3", TerrainType::Desert, S, 203, 2},
        {"DesertStraight4", TerrainType::Desert, S, 204, 3},
        {"DesertStraight5", TerrainType::Desert, S, 205, 4},
        {"DesertLeft1", TerrainType::Desert, L, 211, 1},
        {"DesertLeft2", TerrainType::Desert, L, 212, 2},
        {"DesertRight1", TerrainType::Desert, R, 221, 0},
        {"DesertRight2", TerrainType::Desert, R, 222, 1},
        {"WaterStraight1", TerrainType::Water, S, 301, 0, Landmark::Lighthouse},
        {"WaterStraight2", TerrainType::Water, S, 302, 1},
        {"WaterStraight3", TerrainType::Water, S, 303, 2},
        {"WaterLeft1", TerrainType::Water, L, 311, 0},
        {"WaterRight1", TerrainType::Water, R, 321, 1},
        {"ForestToWater", TerrainType::ForestToWater, S, 401, 0, Landmark::Pier},
        {"WaterToForest", TerrainType::WaterToForest, S, 402, 1},
        {"DesertToWater", TerrainType::DesertToWater, S, 403, 2, Landmark::Pier},
        {"WaterToDesert", TerrainType::WaterToDesert, S, 404, 3},
    };
    return recipes;
}

// Meshes outlive scenes: a restart, or the menu's backdrop, reuses them instead of building them again.
const TerrainPieceMeshes& TerrainCatalogue::Meshes(size_t index) {
    // Sized once for all recipes and never resized, so the references handed out stay valid.
    static std::vector<TerrainPieceMeshes> meshes(Recipes().size());
    // at() throws on an index outside the table instead of reading past the end.
    TerrainPieceMeshes& m = meshes.at(index);
    // A set ground mesh marks the entry as built, so the costly work runs once per piece.
    if (!m.ground) m = TerrainPieceBuilder::BuildMeshes(Recipes()[index]);
    return m;
}

// Appends to the lists without clearing them, so it expects a fresh catalogue; a second call on
// the same one would list each recipe twice. The present table gives 17 straight, 5 left and 5
// right pieces.
void TerrainCatalogue::Build(engine::World& world, game::TerrainManager& catalogue) {
    const auto& recipes = Recipes();
    for (size_t i = 0; i < recipes.size(); ++i) {
        engine::GameObject* piece = TerrainPieceBuilder::Build(world, recipes[i], Meshes(i));
        switch (recipes[i].direction) {
        case TerrainDirection::Left: catalogue.turnLeftTerrains.push_back(piece); break;
        case TerrainDirection::Right: catalogue.turnRightTerrains.push_back(piece); break;
        // The four shore pieces are straight as well and land here among the plain ones.
        default: catalogue.goStraightTerrains.push_back(piece); break;
        }
    }
}

} // namespace content
