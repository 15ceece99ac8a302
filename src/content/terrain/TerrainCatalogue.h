#pragma once
// The game scene's terrain pieces: forest, desert and water, straight and turning either way, and
// the four shore pieces between land and sea. Builds the pieces into the scene and lists them in
// the catalogue on "Game Manager"; their meshes are made once per process and shared.
#include <vector>

#include "content/terrain/TerrainPieceBuilder.h"
#include "content/terrain/TerrainPieceRecipe.h"

namespace engine {
class World;
}
namespace game {
class TerrainManager;
}

namespace content {

class TerrainCatalogue {
public:
    static const std::vector<TerrainPieceRecipe>& Recipes();
    // The meshes of the piece at `index` of Recipes(), made on first use and kept for the process.
    static const TerrainPieceMeshes& Meshes(size_t index);
    // Creates every piece in `world` and fills the three lists of `catalogue`.
    static void Build(engine::World& world, game::TerrainManager& catalogue);
};

} // namespace content
