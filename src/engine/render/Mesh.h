#pragma once
// A low-poly, flat-shaded triangle mesh with a colour per vertex.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

// A vertex colour as the GPU takes it, 8 bits a channel: a quarter of the room of floats, and a
// mesh's vertices go to the driver as they are held, with no repacking.
struct VertexColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    VertexColor() = default;
    explicit VertexColor(const Color& color);
    Color ToColor() const;
    bool operator==(const VertexColor&) const = default;
};

// A unit normal in 8 bits an axis, which the GPU widens back to floats: a flat face's light differs
// by well under one colour step from the float normal, and a vertex is 20 bytes instead of 28.
// Terrain keeps its meshes on the CPU (they are uploaded again after a purge or a lost context),
// so this is most of the game's mesh memory.
struct VertexNormal {
    int8_t x = 0, y = 127, z = 0, pad = 0;
    VertexNormal() = default;
    explicit VertexNormal(const Vector3& unit);
    // Unit length again, as the shader sees it after normalizing.
    Vector3 ToVector3() const;
    bool operator==(const VertexNormal&) const = default;
};

struct Vertex {
    Vector3 position{0};
    VertexNormal normal{};
    VertexColor color{};
};
static_assert(sizeof(Vertex) == 20, "the renderer uploads vertices as they are held");

// A run of the index list drawn, or culled, on its own: a large mesh (a terrain piece) split
// into parts lets the view and the fog drop what is behind the camera or past the fog's end.
struct MeshPart {
    uint32_t firstIndex = 0, indexCount = 0;
    // The part's coarse shape comes first, its fine detail after: far away, where the fog hides
    // the detail, only the first `farIndexCount` corners are drawn.
    uint32_t farIndexCount = 0;
    Vector3 center{0}; // the part's bounding sphere, in the mesh's own space
    float radius = 0;
    Vector3 extent{0}; // half the size of its bounding box, about the same centre
};

// The ground of a height field as a grid of square cells in the mesh's x-z plane: in each cell,
// the lowest and highest its surface reaches. The renderer leaves out the sky where such ground
// is sure to hide it (SkyOcclusion). Empty for any other mesh.
struct MeshFloor {
    Vector2 origin{0}; // the grid's corner of least x and z
    float cell = 0;
    int columns = 0, rows = 0;    // along x, along z
    std::vector<float> low, high; // [row * columns + column]
    bool Empty() const { return columns <= 0 || rows <= 0; }
};

class Mesh {
  public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshPart> parts; // empty: the mesh is drawn whole
    MeshFloor floor;
    // While built: one flag a triangle, 1 for fine detail (MeshBuilder::SetFineDetail).
    // SplitIntoParts puts each part's fine detail last and drops the flags; empty: all coarse.
    std::vector<uint8_t> fineFaces;

    // No indices: the vertices, three by three, are the triangles (see Unindex).
    bool Indexed() const { return !indices.empty(); }
    size_t CornerCount() const { return Indexed() ? indices.size() : vertices.size(); }
    uint32_t Corner(size_t i) const { return Indexed() ? indices[i] : static_cast<uint32_t>(i); }
    int TriangleCount() const { return static_cast<int>(CornerCount() / 3); }
    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
        fineFaces.clear();
        floor = MeshFloor{};
    }
    // Bounds in the mesh's own space.
    void Bounds(Vector3& min, Vector3& max) const;
    // Sorts the triangles into square cells of `cellSize` across x and z, keeping their order
    // within a cell but for the fine detail, which goes to the cell's end, and makes one part of
    // each cell that holds any.
    void SplitIntoParts(float cellSize);
    // Lays the vertices out in the order the indices name them and drops the indices. A flat-shaded
    // mesh shares no vertices between faces, so it then takes a sixth less room, on the CPU and in
    // the driver, and draws the same triangles in the same order. Parts keep their ranges.
    // Comes last: SplitIntoParts works on the indices.
    void Unindex();
    // Bumped on every change, so a backend knows to upload again.
    uint32_t version = 0;
};

} // namespace engine
