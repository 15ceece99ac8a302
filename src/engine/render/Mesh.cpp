/*
 * Packs normals and colours into bytes, measures a mesh and rearranges its triangles for drawing
 * in pieces. SplitIntoParts lays a grid over the Bounds box and sorts the indices by cell, so each
 * part is one contiguous range. Unindex then keeps that order, so the ranges still hold as vertex
 * ranges; splitting must come first, as it needs indices. Both raise version once they change the
 * data.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
int8_t ToSignedByte(float v) {
    return static_cast<int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f));
}
} // namespace

VertexNormal::VertexNormal(const Vector3& n) : x(ToSignedByte(n.x)), y(ToSignedByte(n.y)), z(ToSignedByte(n.z)) {}

// Rounding to bytes loses unit length, so it is restored here; a zero normal becomes straight up.
Vector3 VertexNormal::ToVector3() const {
    Vector3 v(x / 127.0f, y / 127.0f, z / 127.0f);
    float len = glm::length(v);
    return len > 0 ? v / len : Vector3(0, 1, 0);
}

VertexColor::VertexColor(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color VertexColor::ToColor() const {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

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

// Cells span x and z only, so height never separates triangles. The early return leaves no parts
// and the indices as they were.
void Mesh::SplitIntoParts(float cellSize) {
    parts.clear();
    const size_t triangles = indices.size() / 3;
    if (triangles == 0 || cellSize <= 0) return;
    Vector3 lo, hi;
    Bounds(lo, hi);
    const int columns = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / cellSize)));
    const int rows = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / cellSize)));
    auto cellOf = [&](size_t t) {
        Vector3 c = (vertices[indices[t * 3]].position + vertices[indices[t * 3 + 1]].position +
                     vertices[indices[t * 3 + 2]].position) / 3.0f;
        // A centre on the far edge would fall outside the grid: 20 across with cells of 10 gives
        // 2, clamped to column 1.
        int x = std::clamp(static_cast<int>((c.x - lo.x) / cellSize), 0, columns - 1);
        int z = std::clamp(static_cast<int>((c.z - lo.z) / cellSize), 0, rows - 1);
        return z * columns + x;
    };
    // Fine detail sorts after the coarse shape in its cell.
    const bool flagged = fineFaces.size() == triangles;
    auto fine = [&](size_t t) { return flagged && fineFaces[t] != 0; };
    std::vector<std::pair<int, size_t>> order(triangles);
    // The key holds cell and detail together: cell 3 gives 6 for coarse and 7 for fine, and
    // halving either returns 3.
    for (size_t t = 0; t < triangles; ++t) order[t] = {cellOf(t) * 2 + (fine(t) ? 1 : 0), t};
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> sorted(indices.size());
    for (size_t i = 0; i < triangles; ++i)
        for (size_t k = 0; k < 3; ++k) sorted[i * 3 + k] = indices[order[i].second * 3 + k];
    indices.swap(sorted);
    for (size_t i = 0; i < triangles;) {
        size_t j = i, coarse = 0;
        Vector3 plo(1e30f), phi(-1e30f);
        for (; j < triangles && order[j].first / 2 == order[i].first / 2; ++j) {
            coarse += order[j].first % 2 == 0 ? 1 : 0;
            for (size_t k = 0; k < 3; ++k) {
                plo = glm::min(plo, vertices[indices[j * 3 + k]].position);
                phi = glm::max(phi, vertices[indices[j * 3 + k]].position);
            }
        }
        MeshPart part;
        part.firstIndex = static_cast<uint32_t>(i * 3);
        part.indexCount = static_cast<uint32_t>((j - i) * 3);
        // Coarse triangles lead the part, so a shorter count from the same firstIndex draws them
        // alone: 6 coarse of 10 gives 18 of 30 indices.
        part.farIndexCount = static_cast<uint32_t>(coarse * 3);
        part.center = (plo + phi) * 0.5f;
        part.radius = glm::length(phi - plo) * 0.5f;
        part.extent = (phi - plo) * 0.5f;
        parts.push_back(part);
        i = j;
    }
    // The flags follow the old triangle order, so they are dropped; a later split treats every
    // triangle as coarse.
    std::vector<uint8_t>().swap(fineFaces);
    ++version;
}

void Mesh::Unindex() {
    if (!Indexed()) return;
    std::vector<Vertex> laid(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) laid[i] = vertices[indices[i]];
    vertices.swap(laid);
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<uint32_t>().swap(indices);
    ++version;
}

} // namespace engine
