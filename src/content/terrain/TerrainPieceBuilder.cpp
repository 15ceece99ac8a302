#include "content/terrain/TerrainPieceBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/terrain/PieceNoise.h"
#include "content/terrain/TerrainMarkers.h"
#include "content/terrain/TerrainPalette.h"
#include "content/terrain/TerrainPlanting.h"
#include "content/terrain/TerrainSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/world/TerrainLayer.h"
#include "game/world/WaterSurface.h"

namespace content {

namespace pal = terrain_palette;
using engine::Vector3;
using game::TerrainType;

namespace {

constexpr int kGroundCells = 24; // 12.5 units a cell
constexpr int kWaterCells = 15;  // 20 units a cell
constexpr float kWaterLine = 0.3f; // a water cell is laid where the ground dips below this
constexpr float kFarSeaReach = 640.0f; // past the fog's end
// Pieces are drawn in square parts of this side, so what lies behind the camera or past the fog
// is culled: about half of the piece the plane is over.
constexpr float kPartSide = 50.0f;
constexpr const char* kTerrainColliderTag = "TerrainCollider";

void Kinds(TerrainType type, GroundKind& from, GroundKind& to) {
    switch (type) {
    case TerrainType::Water: from = to = GroundKind::Water; break;
    case TerrainType::Desert: from = to = GroundKind::Desert; break;
    case TerrainType::ForestToWater: from = GroundKind::Forest, to = GroundKind::Water; break;
    case TerrainType::WaterToForest: from = GroundKind::Water, to = GroundKind::Forest; break;
    case TerrainType::DesertToWater: from = GroundKind::Desert, to = GroundKind::Water; break;
    case TerrainType::WaterToDesert: from = GroundKind::Water, to = GroundKind::Desert; break;
    default: from = to = GroundKind::Forest; break;
    }
}

TerrainSurface SurfaceOf(const TerrainPieceRecipe& recipe) {
    GroundKind from, to;
    Kinds(recipe.type, from, to);
    return TerrainSurface(from, to, TrackFrame(recipe.direction), recipe.seed);
}

Vector3 GridPoint(const TerrainSurface& s, int i, int j, int cells) {
    const float step = TrackFrame::kSide / static_cast<float>(cells);
    const float x = -static_cast<float>(i) * step, z = static_cast<float>(j) * step;
    return {x, s.Height(x, z), z};
}

void AddGroundTriangle(engine::MeshBuilder& b, const TerrainSurface& s, const Vector3& p0, const Vector3& p1,
                       const Vector3& p2) {
    Vector3 n = glm::normalize(glm::cross(p1 - p0, p2 - p0));
    b.SetColor(s.GroundColor((p0 + p1 + p2) / 3.0f, std::fabs(n.y)));
    b.AddTriangleFacing(p0, p1, p2, engine::Vec::Up);
}

// Each ground cell's lowest and highest corner: its two flat triangles stay between them.
engine::MeshFloor GroundFloor(const TerrainSurface& s) {
    engine::MeshFloor f;
    f.cell = TrackFrame::kSide / static_cast<float>(kGroundCells);
    f.origin = {-TrackFrame::kSide, 0};
    f.columns = f.rows = kGroundCells;
    f.low.resize(static_cast<size_t>(kGroundCells) * kGroundCells);
    f.high.resize(f.low.size());
    for (int i = 0; i < kGroundCells; ++i) // x runs from 0 down to -kSide: column kGroundCells - 1 - i
        for (int j = 0; j < kGroundCells; ++j) {
            float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
            for (int di = 0; di <= 1; ++di)
                for (int dj = 0; dj <= 1; ++dj) {
                    const float y = GridPoint(s, i + di, j + dj, kGroundCells).y;
                    lo = std::min(lo, y), hi = std::max(hi, y);
                }
            const size_t k = static_cast<size_t>(j) * kGroundCells + static_cast<size_t>(kGroundCells - 1 - i);
            f.low[k] = lo, f.high[k] = hi;
        }
    return f;
}

std::shared_ptr<engine::Mesh> GroundMesh(const TerrainPieceRecipe& recipe, const TerrainSurface& s) {
    engine::MeshBuilder b;
    b.SetFaceVariation(0.05f);
    for (int i = 0; i < kGroundCells; ++i)
        for (int j = 0; j < kGroundCells; ++j) {
            Vector3 p00 = GridPoint(s, i, j, kGroundCells), p10 = GridPoint(s, i + 1, j, kGroundCells);
            Vector3 p01 = GridPoint(s, i, j + 1, kGroundCells), p11 = GridPoint(s, i + 1, j + 1, kGroundCells);
            if ((i + j) % 2 == 0) {
                AddGroundTriangle(b, s, p00, p10, p11);
                AddGroundTriangle(b, s, p00, p11, p01);
            } else {
                AddGroundTriangle(b, s, p00, p10, p01);
                AddGroundTriangle(b, s, p10, p11, p01);
            }
        }
    const auto groundIndices = static_cast<std::ptrdiff_t>(b.TriangleCount()) * 3;
    TerrainPlanting(b, s, recipe).PlantAll();
    // The ground is drawn after what stands on it: where a tree or a rock covers it, the ground
    // fails the depth test instead of being shaded and then painted over. Each part's fine detail
    // (trunks, undersides) goes after the ground, where a far part leaves it out.
    std::shared_ptr<engine::Mesh> mesh = b.Build();
    std::rotate(mesh->indices.begin(), mesh->indices.begin() + groundIndices, mesh->indices.end());
    if (!mesh->fineFaces.empty())
        std::rotate(mesh->fineFaces.begin(), mesh->fineFaces.begin() + groundIndices / 3, mesh->fineFaces.end());
    mesh->SplitIntoParts(kPartSide);
    mesh->floor = GroundFloor(s);
    return mesh;
}

// Baked ripples; they fade out at the joins, where the next piece's water meets this one's.
float Ripple(const TerrainSurface& s, float x, float z) {
    const float f = std::sin(engine::Mathf::PI * engine::Mathf::Clamp01(s.Frame().Locate(x, z).t));
    return (0.42f * std::sin(x * 0.09f + 0.6f * std::sin(z * 0.05f)) + 0.3f * std::sin(z * 0.13f + x * 0.07f)) * f;
}

bool WaterCell(const TerrainSurface& s, int i, int j) {
    float lowest = 1e9f;
    for (int di = 0; di <= 1; ++di)
        for (int dj = 0; dj <= 1; ++dj) lowest = std::min(lowest, GridPoint(s, i + di, j + dj, kWaterCells).y);
    return lowest < kWaterLine;
}

engine::Color WaterColor(float depth, float crest) {
    engine::Color deep = pal::Mix(pal::kWaterDeep, pal::kWaterCrest, crest * 0.55f);
    engine::Color shallow = pal::Mix(pal::kWaterCrest, pal::Lit(0x8fdad8), 0.3f);
    return pal::Mix(shallow, deep, depth / 5.0f).WithAlpha(1);
}

std::shared_ptr<engine::Mesh> WaterMesh(const TerrainSurface& s) {
    engine::MeshBuilder b;
    b.SetFaceVariation(0.03f);
    auto point = [&](int i, int j) {
        Vector3 p = GridPoint(s, i, j, kWaterCells);
        return Vector3(p.x, Ripple(s, p.x, p.z), p.z);
    };
    auto tri = [&](const Vector3& a, const Vector3& c, const Vector3& d) {
        Vector3 m = (a + c + d) / 3.0f;
        b.SetColor(WaterColor(-s.Height(m.x, m.z), (m.y + 0.7f) / 1.4f)).AddTriangleFacing(a, c, d, engine::Vec::Up);
    };
    for (int i = 0; i < kWaterCells; ++i)
        for (int j = 0; j < kWaterCells; ++j) {
            if (!WaterCell(s, i, j)) continue;
            Vector3 p00 = point(i, j), p10 = point(i + 1, j), p01 = point(i, j + 1), p11 = point(i + 1, j + 1);
            tri(p00, p10, p11);
            tri(p00, p11, p01);
        }
    // Open sea runs on past the sides of a straight piece to the horizon. A corner keeps to its
    // square: the piece after it lies beside it.
    if (!s.Frame().IsCorner()) {
        const int along = kWaterCells;
        const float reach[] = {TrackFrame::kHalf, 260, 420, kFarSeaReach};
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < along; ++i) {
                const float t0 = static_cast<float>(i) / along, t1 = static_cast<float>(i + 1) / along;
                const Vector3 edge = s.Frame().Position((t0 + t1) * 0.5f, side * (TrackFrame::kHalf - 1));
                if (s.Height(edge.x, edge.z) > -1) continue; // land or shore at this stretch of the side
                for (int k = 0; k + 1 < 4; ++k) {
                    Vector3 a = s.Frame().Position(t0, side * reach[k]), c = s.Frame().Position(t1, side * reach[k]);
                    Vector3 d = s.Frame().Position(t1, side * reach[k + 1]), e = s.Frame().Position(t0, side * reach[k + 1]);
                    b.SetColor(WaterColor(9, 0.4f)).AddTriangleFacing(a, c, d, engine::Vec::Up);
                    b.AddTriangleFacing(a, d, e, engine::Vec::Up);
                }
            }
    }
    if (b.TriangleCount() == 0) return nullptr;
    std::shared_ptr<engine::Mesh> mesh = b.Build();
    mesh->SplitIntoParts(kPartSide);
    return mesh;
}

// Surf where the ground meets the water, and scattered white caps out in the strait.
std::shared_ptr<engine::Mesh> FoamMesh(const TerrainPieceRecipe& recipe, const TerrainSurface& s) {
    engine::MeshBuilder b;
    b.SetColor(engine::Color::Hex(0xeef7f7)).SetFaceVariation(0.04f);
    PieceNoise n(recipe.seed * 31u + 5u);
    const float margin = 8;
    auto fleck = [&](float x, float z, float size, float lift) {
        float yaw = n.Range(0, 6.28f);
        Vector3 c(x, Ripple(s, x, z) + lift, z);
        Vector3 a = c + Vector3(std::cos(yaw), 0, std::sin(yaw)) * size;
        Vector3 d = c + Vector3(std::cos(yaw + 2.3f), 0, std::sin(yaw + 2.3f)) * size * 0.7f;
        Vector3 e = c + Vector3(std::cos(yaw + 4.1f), 0, std::sin(yaw + 4.1f)) * size * 0.8f;
        b.AddTriangleFacing(a, d, e, engine::Vec::Up);
    };
    const float step = 4.0f;
    for (float x = -margin; x > -TrackFrame::kSide + margin; x -= step)
        for (float z = margin; z < TrackFrame::kSide - margin; z += step) {
            float jx = x + n.Range(-1.5f, 1.5f), jz = z + n.Range(-1.5f, 1.5f);
            float g = s.Height(jx, jz);
            if (g > -0.9f && g < 0.25f && n.Next() < 0.55f) fleck(jx, jz, n.Range(1.2f, 2.4f), 0.42f);
            else if (g < -6 && n.Next() < 0.012f) fleck(jx, jz, n.Range(1.0f, 2.0f), 0.45f);
        }
    if (b.TriangleCount() == 0) return nullptr;
    return b.Build();
}

engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const char* name) {
    engine::GameObject* o = world.CreateObject(name, parent->transform());
    o->layer = parent->layer;
    return o;
}

// A wall box along one side of the track from t0 to t1, its inner face `offset` from the track.
void AddWall(engine::World& world, engine::GameObject* piece, const TrackFrame& frame, float t0, float t1,
             float side, float offset) {
    const float t = (t0 + t1) * 0.5f;
    const float thickness = TerrainPieceBuilder::kColliderThickness;
    float length = (t1 - t0) * TrackFrame::kLength;
    if (frame.IsCorner()) {
        // The radius of the face about the turn's corner; pieces turn a quarter circle.
        const bool outside = (frame.direction == game::TerrainDirection::Left) == (side > 0);
        const float radius = TrackFrame::kHalf + (outside ? offset : -offset);
        length = 2 * radius * std::tan((t1 - t0) * engine::Mathf::PI / 4) * 1.08f;
    }
    engine::GameObject* wall = Child(world, piece, kTerrainColliderTag);
    wall->tag = kTerrainColliderTag;
    Vector3 p = frame.Position(t, side * (offset + thickness * 0.5f));
    const float bottom = TerrainPieceBuilder::kColliderBottom, top = TerrainPieceBuilder::kColliderTop;
    wall->transform()->SetLocalPosition({p.x, (bottom + top) * 0.5f, p.z});
    wall->transform()->SetLocalRotation(engine::Quat::LookRotation(frame.Heading(t)));
    wall->AddComponent<engine::BoxCollider>()->size = {thickness, top - bottom, length};
}

void AddWalls(engine::World& world, engine::GameObject* piece, const TerrainSurface& s) {
    const TrackFrame& frame = s.Frame();
    const int segments = frame.IsCorner() ? TerrainPieceBuilder::kCornerSegments : 3;
    for (int k = 0; k < segments; ++k) {
        const float t0 = static_cast<float>(k) / static_cast<float>(segments);
        const float t1 = static_cast<float>(k + 1) / static_cast<float>(segments);
        const float w = s.Blend((t0 + t1) * 0.5f);
        const float offset = s.WallOffset(s.From()) * (1 - w) + s.WallOffset(s.To()) * w;
        AddWall(world, piece, frame, t0, t1, -1, offset);
        AddWall(world, piece, frame, t0, t1, 1, offset);
    }
}

} // namespace

namespace {
// Terrain faces share no vertices, and the meshes stay on the CPU for the whole process: they are
// kept without indices.
std::shared_ptr<const engine::Mesh> Unindexed(std::shared_ptr<engine::Mesh> mesh) {
    if (mesh) mesh->Unindex();
    return mesh;
}
} // namespace

TerrainPieceMeshes TerrainPieceBuilder::BuildMeshes(const TerrainPieceRecipe& recipe) {
    const TerrainSurface surface = SurfaceOf(recipe);
    TerrainPieceMeshes meshes;
    meshes.ground = Unindexed(GroundMesh(recipe, surface));
    if (surface.HasWater()) {
        meshes.water = Unindexed(WaterMesh(surface));
        if (meshes.water) meshes.foam = Unindexed(FoamMesh(recipe, surface));
    }
    return meshes;
}

engine::GameObject* TerrainPieceBuilder::Build(engine::World& world, const TerrainPieceRecipe& recipe,
                                               const TerrainPieceMeshes& meshes) {
    const TerrainSurface surface = SurfaceOf(recipe);
    engine::GameObject* piece = world.CreateObject(recipe.name);
    piece->tag = game::TerrainTypeName(recipe.type);
    piece->layer = game::TerrainLayer::kTerrain;
    auto* ground = piece->AddComponent<engine::MeshRenderer>();
    ground->mesh = meshes.ground;
    ground->castShadows = false;
    if (meshes.water) {
        engine::GameObject* water = Child(world, piece, "Water");
        auto* r = water->AddComponent<engine::MeshRenderer>();
        r->mesh = meshes.water;
        r->castShadows = false;
        if (meshes.foam) {
            engine::GameObject* foam = Child(world, piece, "Foam");
            auto* f = foam->AddComponent<engine::MeshRenderer>();
            f->mesh = meshes.foam;
            f->castShadows = false;
        }
        piece->AddComponent<game::WaterSurface>();
    }
    AddWalls(world, piece, surface);
    TerrainMarkers::Add(world, piece, recipe, surface.Frame());
    return piece;
}

} // namespace content
