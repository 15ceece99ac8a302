/*
 * Turns shapes into flat-shaded triangles that gather in one mesh. Each shape works out its
 * corners in local space and passes them through AddTriangleFacing or AddTriangle, which apply the
 * current matrix and pick a shade; Emit then writes the vertices, indices and fine-detail flag.
 * AddMesh transforms its corners itself and goes straight to Emit. Colour, transform and detail
 * switches are read as a triangle is added, so they must be set before the shape they are meant
 * for. Build hands the mesh out and leaves an empty one behind, while those settings carry over.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {

namespace {
constexpr float kUnderside = -0.9f; // a face looks down when its normal's y is below this

// Signed area by the shoelace sum: positive for a counter-clockwise outline, negative for a
// clockwise one. j trails i by one and starts at the last point, which closes the loop. The square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float Area2(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Twice the signed area of the triangle o, a, b: above 0 when b lies left of the line from o to a,
// 0 when the three are in line.
float Cross2(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A point is outside when it lies left of one edge and right of another, which works for either
// winding. A point on the border counts as inside, so Triangulate won't clip an ear that another
// corner touches.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    float d1 = Cross2(a, b, p), d2 = Cross2(b, c, p), d3 = Cross2(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Ear clipping of a counter-clockwise polygon into index triples.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vector2>& p) {
    std::vector<std::array<int, 3>> out;
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i)
        idx[i] = static_cast<int>(i);
    int guard = static_cast<int>(p.size() * p.size()) + 8;
    // Each pass clips one corner or leaves the loop, so n points give n - 2 triangles: a six-point
    // L takes three clips, and its last three corners come out of the fan below.
    while (idx.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            // Relies on the counter-clockwise order AddExtrusion sets up: in a clockwise outline
            // the convex corners would be the ones skipped.
            if (Cross2(p[a], p[b], p[c]) <= 1e-9f) continue; // reflex or flat corner
            bool empty = true;
            // With another corner inside the candidate, the cut from a to c could cross the
            // outline, so this ear has to wait until others are gone.
            for (int k : idx)
                if (k != a && k != b && k != c && InTriangle(p[k], p[a], p[b], p[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // a degenerate outline: fall back to a fan for what is left
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i)
        out.push_back({idx[0], idx[i], idx[i + 1]});
    return out;
}

// Mixes a position, snapped down to steps of 1/64 unit, into 32 bits. The same place gives the
// same value on each build, which keeps face shades stable.
uint32_t Hash(float x, float y, float z) {
    // Goes through int32_t because converting a negative float straight to an unsigned type is
    // undefined; -0.01 floors to -1 and then wraps.
    auto q = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(std::floor(v * 64.0f))); };
    uint32_t h = q(x) * 73856093u ^ q(y) * 19349663u ^ q(z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}
} // namespace

MeshBuilder::MeshBuilder() : mesh(std::make_shared<Mesh>()) {}

MeshBuilder& MeshBuilder::SetColor(const Color& c) {
    color = c;
    return *this;
}

MeshBuilder& MeshBuilder::SetFaceVariation(float amount) {
    // The limit of 0.2 keeps FaceColor's factor between 0.8 and 1.2, so a channel can't turn
    // negative there.
    variation = std::clamp(amount, 0.0f, 0.2f);
    return *this;
}

MeshBuilder& MeshBuilder::SetFineDetail(bool value) {
    fine = value;
    return *this;
}

MeshBuilder& MeshBuilder::SetFineUndersides(bool value) {
    fineUndersides = value;
    return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const Matrix4& m) {
    matrix = m;
    // A negative determinant means the matrix flips handedness: scale (-1, 1, 1) does, while (-1,
    // -1, 1) is only a half turn and doesn't.
    mirrored = glm::determinant(glm::mat3(m)) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const Vector3& position, const Vector3& euler, const Vector3& scale) {
    // Read from the right: scale first, then rotate, then move, so the scale acts along the
    // shape's own axes.
    return SetTransform(glm::translate(Matrix4(1), position) * glm::mat4_cast(Quat::Euler(euler)) *
                        glm::scale(Matrix4(1), scale));
}

// Derives a brightness factor from the middle of the transformed face, so the same shape placed
// elsewhere gets other shades. Ten hash bits become t in -1..1; with a variation of 0.1 the factor
// runs from 0.9 to 1.1. Only the upper end needs a clamp, and alpha is left alone.
Color MeshBuilder::FaceColor(const Vector3& a, const Vector3& b, const Vector3& c) const {
    if (variation <= 0) return color;
    Vector3 m = (a + b + c) / 3.0f;
    float t = static_cast<float>(Hash(m.x, m.y, m.z) & 1023u) / 1023.0f * 2 - 1;
    float k = 1 + t * variation;
    return {std::min(1.0f, color.r * k), std::min(1.0f, color.g * k), std::min(1.0f, color.b * k), color.a};
}

// Takes corners already transformed and in final winding. Each triangle gets three vertices of its
// own, since a shared vertex could hold only one face's normal and colour.
void MeshBuilder::Emit(const Vector3& a, const Vector3& b, const Vector3& c, const Color& col) {
    Vector3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // Leaves before anything is written, so indices and fineFaces stay in step at three indices to
    // one flag, and the division below never meets a zero length. Shapes lean on this to drop
    // faces with no area.
    if (len < 1e-12f) return; // degenerate: nothing to see
    n /= len;
    auto base = static_cast<uint32_t>(mesh->vertices.size());
    const VertexColor packed(col);
    const VertexNormal normal(n);
    mesh->vertices.push_back({a, normal, packed});
    mesh->vertices.push_back({b, normal, packed});
    mesh->vertices.push_back({c, normal, packed});
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
    // The underside test uses the transformed normal, so a shape turned upside down has its former
    // top counted. The -0.9 takes in faces within about 26 degrees of straight down.
    mesh->fineFaces.push_back(fine || (fineUndersides && n.y < kUnderside) ? 1 : 0);
}

MeshBuilder& MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 wa = Vector3(matrix * Vector4(a, 1)), wb = Vector3(matrix * Vector4(b, 1)),
            wc = Vector3(matrix * Vector4(c, 1));
    Color col = FaceColor(wa, wb, wc);
    // A mirroring transform turns clockwise into counter-clockwise: swap back.
    if (mirrored)
        Emit(wa, wc, wb, col);
    else
        Emit(wa, wb, wc, col);
    return *this;
}

// Compares in local space, before the matrix is applied, so `outward` must be local too;
// AddTriangle deals with mirroring afterwards. Only the sign of the dot product counts, so
// `outward` needs no unit length, and a result of 0 keeps the given order.
MeshBuilder& MeshBuilder::AddTriangleFacing(const Vector3& a, const Vector3& b, const Vector3& c,
                                            const Vector3& outward) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) return AddTriangle(a, c, b);
    return AddTriangle(a, b, c);
}

// Corners go around the edge, clockwise seen from the front; nothing here corrects the winding.
// The split runs from a to c.
MeshBuilder& MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    AddTriangle(a, b, c);
    return AddTriangle(a, c, d);
}

MeshBuilder& MeshBuilder::AddBox(const Vector3& size, const Vector3& o) {
    Vector3 h = size * 0.5f;
    auto v = [&](float x, float y, float z) { return o + Vector3(x * h.x, y * h.y, z * h.z); };
    struct Face {
        Vector3 n;
        int corners[4][3];
    };
    // Corners are signs that v() multiplies by half the size. A box with one side of 0 keeps just
    // the two faces across that axis, as the others have no area.
    static const Face faces[6] = {
        {{0, 0, -1}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
        {{0, 0, 1}, {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}},
        {{-1, 0, 0}, {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}},
        {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
        {{0, 1, 0}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
        {{0, -1, 0}, {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}},
    };
    for (const Face& f : faces) {
        Vector3 q[4];
        for (int i = 0; i < 4; ++i)
            q[i] = v(static_cast<float>(f.corners[i][0]), static_cast<float>(f.corners[i][1]),
                     static_cast<float>(f.corners[i][2]));
        AddTriangleFacing(q[0], q[1], q[2], f.n);
        AddTriangleFacing(q[0], q[2], q[3], f.n);
    }
    return *this;
}

// Goes around in equal steps of angle, each adding up to two side triangles and one for each cap.
// Six segments make 24 triangles for a capped cylinder and 12 for a cone, whose zero radius skips
// the triangles that would collapse at the tip.
MeshBuilder& MeshBuilder::AddFrustum(float r0, float r1, float height, int segments, const Vector3& o,
                                     bool caps) {
    segments = std::max(3, segments);
    float y0 = o.y - height * 0.5f, y1 = o.y + height * 0.5f;
    auto ring = [&](float r, float y, int i) {
        float a = Mathf::PI * 2 * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(o.x + std::sin(a) * r, y, o.z + std::cos(a) * r);
    };
    for (int i = 0; i < segments; ++i) {
        Vector3 b0 = ring(r0, y0, i), b1 = ring(r0, y0, i + 1), t0 = ring(r1, y1, i),
                t1 = ring(r1, y1, i + 1);
        float mid = Mathf::PI * 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        // Horizontal direction through the middle of the segment. It ignores the slope of the
        // side, which is enough to tell outside from inside.
        Vector3 out(std::sin(mid), 0, std::cos(mid));
        if (r0 > 0) AddTriangleFacing(b0, t0, b1, out);
        if (r1 > 0) AddTriangleFacing(t0, t1, b1, out);
        if (caps && r0 > 0) AddTriangleFacing(Vector3(o.x, y0, o.z), b1, b0, Vec::Down);
        if (caps && r1 > 0) AddTriangleFacing(Vector3(o.x, y1, o.z), t0, t1, Vec::Up);
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(float radius, float height, int segments, const Vector3& center) {
    return AddFrustum(radius, radius, height, segments, center);
}

// `center` is halfway up, not the base: a cone of height 4 standing on y = 0 needs center.y = 2.
MeshBuilder& MeshBuilder::AddCone(float radius, float height, int segments, const Vector3& center) {
    return AddFrustum(radius, 0, height, segments, center);
}

// Starts from the 12 corners of an icosahedron, pushed to unit length, and splits each face in
// four per level. Detail is held to 0..3, so the most is 1280 faces. Corners lie on the sphere and
// the flat faces just inside it.
MeshBuilder& MeshBuilder::AddSphere(float radius, int detail, const Vector3& o) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : v)
        p = glm::normalize(p);
    std::vector<std::array<int, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                         {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                         {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                         {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (int d = 0; d < std::clamp(detail, 0, 3); ++d) {
        std::map<std::pair<int, int>, int> mids;
        auto mid = [&](int a, int b) {
            // Sorting the pair lets both faces along an edge find the same midpoint. The key
            // refers to the parameters a and b, so it must not outlive this call.
            auto key = std::minmax(a, b);
            auto it = mids.find(key);
            if (it != mids.end()) return it->second;
            v.push_back(glm::normalize(v[static_cast<size_t>(a)] + v[static_cast<size_t>(b)]));
            int i = static_cast<int>(v.size()) - 1;
            mids[key] = i;
            return i;
        };
        std::vector<std::array<int, 3>> next;
        for (auto& tri : f) {
            int a = mid(tri[0], tri[1]), b = mid(tri[1], tri[2]), c = mid(tri[2], tri[0]);
            next.push_back({tri[0], a, c});
            next.push_back({tri[1], b, a});
            next.push_back({tri[2], c, b});
            next.push_back({a, b, c});
        }
        f.swap(next);
    }
    for (auto& tri : f) {
        Vector3 a = v[static_cast<size_t>(tri[0])], b = v[static_cast<size_t>(tri[1])],
                c = v[static_cast<size_t>(tri[2])];
        // The sum of the corners points from the sphere's centre through the face, which serves as
        // its outward direction.
        AddTriangleFacing(o + a * radius, o + b * radius, o + c * radius, a + b + c);
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddWedge(const Vector3& size, const Vector3& o) {
    Vector3 h = size * 0.5f;
    Vector3 bl0 = o + Vector3(-h.x, -h.y, -h.z), br0 = o + Vector3(h.x, -h.y, -h.z);
    Vector3 bl1 = o + Vector3(-h.x, -h.y, h.z), br1 = o + Vector3(h.x, -h.y, h.z);
    Vector3 tl1 = o + Vector3(-h.x, h.y, h.z), tr1 = o + Vector3(h.x, h.y, h.z);
    // For a size of (2, 2, 2) this gives (0, 4, -4), up and towards the low edge at -z. The flip
    // below keeps it pointing up whatever the signs of the size.
    Vector3 slope = glm::cross(tr1 - bl0, br0 - bl0);
    if (slope.y < 0) slope = -slope;
    AddTriangleFacing(bl0, tl1, tr1, slope);
    AddTriangleFacing(bl0, tr1, br0, slope);
    AddTriangleFacing(bl0, br0, br1, Vec::Down);
    AddTriangleFacing(bl0, br1, bl1, Vec::Down);
    AddTriangleFacing(bl1, br1, tr1, Vec::Forward);
    AddTriangleFacing(bl1, tr1, tl1, Vec::Forward);
    AddTriangleFacing(bl0, bl1, tl1, Vec::Left);
    AddTriangleFacing(br0, tr1, br1, Vec::Right);
    return *this;
}

// Fewer than three points add nothing. Otherwise n points give n - 2 triangles for each cap and
// two for each wall, 12 for a square. Both caps reuse one triangulation and AddTriangleFacing
// turns them opposite ways.
MeshBuilder& MeshBuilder::AddExtrusion(const std::vector<Vector2>& outline, float depth, const Vector3& o) {
    if (outline.size() < 3) return *this;
    std::vector<Vector2> p = outline;
    if (Area2(p) < 0) std::reverse(p.begin(), p.end()); // counter-clockwise from here on
    float z0 = o.z - depth * 0.5f, z1 = o.z + depth * 0.5f;
    auto at = [&](const Vector2& q, float z) { return Vector3(o.x + q.x, o.y + q.y, z); };
    for (const auto& tri : Triangulate(p)) {
        const Vector2 &a = p[static_cast<size_t>(tri[0])], &b = p[static_cast<size_t>(tri[1])],
                      &c = p[static_cast<size_t>(tri[2])];
        AddTriangleFacing(at(a, z0), at(b, z0), at(c, z0), Vec::Back);
        AddTriangleFacing(at(a, z1), at(b, z1), at(c, z1), Vec::Forward);
    }
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        Vector3 out(b.y - a.y, -(b.x - a.x), 0); // right of a counter-clockwise edge
        AddTriangleFacing(at(a, z0), at(b, z0), at(b, z1), out);
        AddTriangleFacing(at(a, z0), at(b, z1), at(a, z1), out);
    }
    return *this;
}

// Normals are worked out afresh from the transformed corners, and each face takes the colour of
// its first corner, without the current colour or variation. Fine detail follows this builder's
// switches; the other mesh's flags, parts and floor aren't carried over.
MeshBuilder& MeshBuilder::AddMesh(const Mesh& other) {
    // Written as i + 2 because CornerCount() - 2 would wrap around on an empty mesh.
    for (size_t i = 0; i + 2 < other.CornerCount(); i += 3) {
        const Vertex& a = other.vertices[other.Corner(i)];
        const Vertex& b = other.vertices[other.Corner(i + 1)];
        const Vertex& c = other.vertices[other.Corner(i + 2)];
        Vector3 wa = Vector3(matrix * Vector4(a.position, 1)), wb = Vector3(matrix * Vector4(b.position, 1)),
                wc = Vector3(matrix * Vector4(c.position, 1));
        if (mirrored)
            Emit(wa, wc, wb, a.color.ToColor());
        else
            Emit(wa, wb, wc, a.color.ToColor());
    }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    // Leaves the member null until the new mesh is made below; Emit and TriangleCount need it set.
    auto out = std::move(mesh);
    // Grown by doubling while built; a finished mesh keeps only what it holds.
    out->vertices.shrink_to_fit();
    out->indices.shrink_to_fit();
    if (std::find(out->fineFaces.begin(), out->fineFaces.end(), 1) == out->fineFaces.end())
        std::vector<uint8_t>().swap(out->fineFaces); // all coarse: nothing to keep
    else
        out->fineFaces.shrink_to_fit();
    ++out->version;
    mesh = std::make_shared<Mesh>();
    return out;
}

} // namespace engine
