#pragma once
// The markers a terrain piece carries. Under "Items": collectible markers named by kind and the
// keypad cells they may use ("Coin258"), spaced along the track line. Under "HandicapPositions":
// points on the track at flight height, turned the way the track runs, each tagged with the kind
// of obstacle or enemy it asks for, in the order the placer should try them.
#include "content/terrain/TerrainPieceRecipe.h"
#include "content/terrain/TrackFrame.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

class TerrainMarkers {
public:
    static constexpr float kFlightHeight = 10.0f;

    static void Add(engine::World& world, engine::GameObject* piece, const TerrainPieceRecipe& recipe,
                    const TrackFrame& frame);

private:
    static void AddItems(engine::World& world, engine::GameObject* piece, const TerrainPieceRecipe& recipe,
                         const TrackFrame& frame);
    static void AddHandicaps(engine::World& world, engine::GameObject* piece, const TerrainPieceRecipe& recipe,
                             const TrackFrame& frame);
};

} // namespace content
