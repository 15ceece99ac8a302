#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Bounds(Vector3& min, Vector3& max) const {
    if (vertices.empty()) {
        min = max = Vector3(0);
        return;
    }
    min = max = vertices[0].position;
    for (const auto& v : vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
}

} // namespace engine
