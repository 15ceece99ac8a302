#pragma once
// Everything that grows or stands on a terrain piece's ground: conifers and broadleaf trees on the
// forest slopes, cacti, shrubs and sandstone buttes in the desert, palms by warm beaches, pines
// on sea cliffs, sea stacks in the strait, and a landmark where the recipe asks for one. All of it
// goes into the ground mesh, so a piece stays one draw.
#include "content/terrain/PieceNoise.h"
#include "content/terrain/TerrainPieceRecipe.h"
#include "content/terrain/TerrainSurface.h"
#include "engine/render/MeshBuilder.h"

namespace content {

class TerrainPlanting {
public:
    // Nothing stands nearer the track than this, so the plane's whole reach stays clear.
    static constexpr float kClearance = 27.0f;
    // Nor nearer the square's edges than its own size, so a piece's bounds stay its square.
    static constexpr float kEdgeMargin = 8.0f;

    TerrainPlanting(engine::MeshBuilder& builder, const TerrainSurface& surface, const TerrainPieceRecipe& recipe);
    void PlantAll();

    static void Conifer(engine::MeshBuilder& b, const engine::Vector3& at, float scale, bool light);
    static void Broadleaf(engine::MeshBuilder& b, const engine::Vector3& at, float scale, const engine::Color& leaves);
    static void Cactus(engine::MeshBuilder& b, const engine::Vector3& at, float scale, float yaw);
    static void Palm(engine::MeshBuilder& b, const engine::Vector3& at, float scale, float yaw, float lean);
    static void Shrub(engine::MeshBuilder& b, const engine::Vector3& at, float scale, const engine::Color& color);
    static void Butte(engine::MeshBuilder& b, const engine::Vector3& at, float radius, float height, PieceNoise& n);
    static void SeaStack(engine::MeshBuilder& b, const engine::Vector3& at, float radius, float height, PieceNoise& n);

private:
    // Visits a jittered grid of candidate spots clear of the track and the edges.
    template <typename Fn> void Scatter(float spacing, Fn&& fn);
    bool Inside(float x, float z, float margin) const;
    void PlantForest();
    void PlantDesert();
    void PlantCoast();
    void PlantLandmark();
    void Lighthouse(const engine::Vector3& at);
    void Pier(float t);
    void Ruins(const engine::Vector3& at);
    void Windmill(const engine::Vector3& at);
    // The highest ground between t0 and t1 and between v0 and v1 either side of the track.
    engine::Vector3 HighestSpot(float t0, float t1, float v0, float v1) const;
    // A spot on the ground at (t, v) along the track.
    engine::Vector3 Ground(float t, float v) const;

    engine::MeshBuilder& b;
    const TerrainSurface& surface;
    const TerrainPieceRecipe& recipe;
    PieceNoise noise;
};

} // namespace content
