#pragma once
// A low-poly, flat-shaded triangle mesh with a colour per vertex.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

struct Vertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Color color{};
};

class Mesh {
  public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Bounds in the mesh's own space.
    void Bounds(Vector3& min, Vector3& max) const;
    // Bumped on every change, so a backend knows to upload again.
    uint32_t version = 0;
};

} // namespace engine
