#pragma once
// Builds one terrain piece from its recipe: the ground with its planting and landmarks merged into
// one mesh, water with its moving surface where the ground dips under the sea, the colliders that
// stop a plane leaving the track, and the item and handicap markers.
#include <memory>

#include "content/terrain/TerrainPieceRecipe.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The meshes of one piece: built once per process and shared by every scene that holds the piece.
struct TerrainPieceMeshes {
    std::shared_ptr<const engine::Mesh> ground; // ground, plants and landmarks
    std::shared_ptr<const engine::Mesh> water;  // the sea surface; null on dry land
    std::shared_ptr<const engine::Mesh> foam;   // crests and surf riding on the water
};

class TerrainPieceBuilder {
public:
    static constexpr float kColliderThickness = 60.0f;
    static constexpr float kColliderBottom = -20.0f;
    static constexpr float kColliderTop = 90.0f;
    static constexpr int kCornerSegments = 6;
    static constexpr float kMarkerHeight = 10.0f; // markers sit at flight height over the ground

    static TerrainPieceMeshes BuildMeshes(const TerrainPieceRecipe& recipe);
    // The piece object, parked and inactive is left to the catalogue.
    static engine::GameObject* Build(engine::World& world, const TerrainPieceRecipe& recipe,
                                     const TerrainPieceMeshes& meshes);
};

} // namespace content
