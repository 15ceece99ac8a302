#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

// Every face of a closed convex part must wind clockwise seen from outside: its normal (taken
// from the winding, as the renderer's culling sees it) points away from the part's centre.
void ExpectOutward(const Mesh& m, const Vector3& centre, const std::string& what) {
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector3& a = m.vertices[m.indices[i]].position;
        const Vector3& b = m.vertices[m.indices[i + 1]].position;
        const Vector3& c = m.vertices[m.indices[i + 2]].position;
        Vector3 wound = glm::normalize(glm::cross(b - a, c - a));
        Vector3 stored = m.vertices[m.indices[i]].normal.ToVector3();
        EXPECT_GT(glm::dot(wound, stored), 0.999f) << what << " face " << i / 3;
        EXPECT_GT(glm::dot(wound, (a + b + c) / 3.0f - centre), 0)
            << what << " face " << i / 3 << " faces inward";
    }
}

TEST(MeshBuilder, PrimitivesWindOutwardEvenThroughMirroringTransforms) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        int triangles;
        Vector3 centre{0}; // of the solid, before the transform
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.AddBox({2, 1, 3});
         },
         12},
        {"cylinder", [](MeshBuilder& b) { b.AddCylinder(1, 2, 8); }, 32},
        {"cone", [](MeshBuilder& b) { b.AddCone(1, 2, 6); }, 12},
        {"frustum", [](MeshBuilder& b) { b.AddFrustum(1, 0.5f, 2, 5); }, 20},
        {"sphere", [](MeshBuilder& b) { b.AddSphere(1, 1); }, 80},
        {"wedge",
         [](MeshBuilder& b) {
             b.AddWedge({2, 1, 3});
         },
         8,
         {0, -1.0f / 6, 0.5f}},
        {"convex extrusion, clockwise outline",
         [](MeshBuilder& b) {
             b.AddExtrusion({{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, 1);
         },
         12},
    };
    const struct {
        const char* name;
        Matrix4 m;
    } transforms[] = {
        {"identity", Matrix4(1)},
        {"rotated and moved",
         glm::translate(Matrix4(1), Vector3(5, -2, 3)) * glm::mat4_cast(Quat::Euler(30, 45, 10))},
        {"mirrored in x", glm::scale(Matrix4(1), Vector3(-1, 1, 1))},
        {"squashed and mirrored in z", glm::scale(Matrix4(1), Vector3(2, 0.5f, -1))},
    };
    for (const auto& c : cases)
        for (const auto& t : transforms) {
            MeshBuilder b;
            b.SetTransform(t.m);
            c.add(b);
            EXPECT_EQ(b.TriangleCount(), c.triangles) << c.name;
            auto mesh = b.Build();
            ExpectOutward(*mesh, Vector3(t.m * Vector4(c.centre, 1)), std::string(c.name) + ", " + t.name);
        }
}

TEST(MeshBuilder, ConcaveExtrusionCoversItsOutlineExactly) {
    // An L shape: area 3 on each cap.
    std::vector<Vector2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    MeshBuilder b;
    b.AddExtrusion(l, 0.5f);
    auto m = b.Build();
    float front = 0, back = 0;
    int sides = 0;
    for (size_t i = 0; i < m->indices.size(); i += 3) {
        const Vertex& a = m->vertices[m->indices[i]];
        Vector3 p0 = a.position, p1 = m->vertices[m->indices[i + 1]].position,
                p2 = m->vertices[m->indices[i + 2]].position;
        float area = glm::length(glm::cross(p1 - p0, p2 - p0)) * 0.5f;
        if (a.normal.ToVector3().z < -0.99f)
            front += area;
        else if (a.normal.ToVector3().z > 0.99f)
            back += area;
        else
            ++sides;
    }
    EXPECT_NEAR(front, 3, 1e-4f);
    EXPECT_NEAR(back, 3, 1e-4f);
    EXPECT_EQ(sides, 12);
}

TEST(MeshBuilder, PartsKeepTheirColoursAndBuildStartsAfresh) {
    MeshBuilder b;
    b.SetColor(Color::Hex(0xff0000)).AddBox(Vector3(1));
    b.SetColor(Color::Hex(0x00ff00)).SetTransform({3, 0, 0}).AddBox(Vector3(1));
    auto m = b.Build();
    ASSERT_EQ(m->vertices.size(), 72u);
    EXPECT_EQ(m->vertices.front().color, VertexColor(Color::Hex(0xff0000)));
    EXPECT_EQ(m->vertices.back().color, VertexColor(Color::Hex(0x00ff00)));
    EXPECT_GT(m->version, 0u);
    Vector3 lo, hi;
    m->Bounds(lo, hi);
    EXPECT_NEAR(hi.x, 3.5f, 1e-5f);
    EXPECT_EQ(b.TriangleCount(), 0);
    // Face variation changes brightness a little and the same shape always gets the same shades.
    MeshBuilder v1, v2;
    v1.SetFaceVariation(0.1f).AddSphere(1, 1);
    v2.SetFaceVariation(0.1f).AddSphere(1, 1);
    auto a = v1.Build(), c = v2.Build();
    bool varied = false;
    for (size_t i = 0; i < a->vertices.size(); ++i) {
        EXPECT_EQ(a->vertices[i].color, c->vertices[i].color);
        EXPECT_NEAR(a->vertices[i].color.ToColor().r, 1, 0.1001f + 0.5f / 255);
        varied = varied || a->vertices[i].color.r < 255;
    }
    EXPECT_TRUE(varied);
}

} // namespace

// Normals are held in 8 bits an axis: axes come back exact, any other direction within a small
// angle, and a vertex nobody set faces up.
TEST(MeshBuilder, PackedNormalsKeepTheirDirection) {
    const Vector3 cases[] = {{0, 1, 0},  {0, -1, 0}, {1, 0, 0},         {0, 0, -1},
                             {1, 1, 1},  {-3, 1, 2}, {0.01f, 1, 0.02f}, {0.2f, -0.05f, 0.97f}};
    for (const Vector3& raw : cases) {
        Vector3 n = glm::normalize(raw);
        Vector3 back = VertexNormal(n).ToVector3();
        EXPECT_NEAR(glm::length(back), 1.0f, 1e-5f);
        EXPECT_GT(glm::dot(n, back), 0.9999f) << raw.x << "," << raw.y << "," << raw.z;
    }
    EXPECT_EQ(VertexNormal(Vector3(0, 0, 1)).ToVector3(), Vector3(0, 0, 1));
    EXPECT_EQ(Vertex{}.normal.ToVector3(), Vector3(0, 1, 0));
}

// A mesh without indices keeps the same triangles in the same order and its parts' ranges, and
// can be merged into another mesh like an indexed one.
TEST(MeshBuilder, UnindexedMeshKeepsItsTriangles) {
    MeshBuilder b;
    b.AddBox(Vector3(1));
    b.SetTransform({40, 0, 0}).AddBox(Vector3(2));
    auto indexed = b.Build();
    indexed->SplitIntoParts(10);
    Mesh flat = *indexed;
    flat.Unindex();
    EXPECT_FALSE(flat.Indexed());
    EXPECT_GT(flat.version, indexed->version);
    ASSERT_EQ(flat.TriangleCount(), indexed->TriangleCount());
    for (size_t i = 0; i < indexed->indices.size(); ++i)
        EXPECT_EQ(flat.vertices[flat.Corner(i)].position, indexed->vertices[indexed->indices[i]].position);
    ASSERT_GT(flat.parts.size(), 1u);
    ASSERT_EQ(flat.parts.size(), indexed->parts.size());
    for (size_t p = 0; p < flat.parts.size(); ++p) {
        EXPECT_EQ(flat.parts[p].firstIndex, indexed->parts[p].firstIndex);
        EXPECT_EQ(flat.parts[p].indexCount, indexed->parts[p].indexCount);
    }
    // Each part's box is its own triangles' bounds, which the renderer culls by.
    EXPECT_EQ(indexed->parts[0].center, Vector3(0));
    EXPECT_EQ(indexed->parts[0].extent, Vector3(0.5f));
    for (const MeshPart& part : flat.parts) {
        Vector3 lo(1e9f), hi(-1e9f);
        for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            lo = glm::min(lo, flat.vertices[flat.Corner(i)].position);
            hi = glm::max(hi, flat.vertices[flat.Corner(i)].position);
        }
        EXPECT_EQ(part.center - part.extent, lo);
        EXPECT_EQ(part.center + part.extent, hi);
    }
    uint32_t version = flat.version;
    flat.Unindex(); // a second time changes nothing
    EXPECT_EQ(flat.version, version);
    auto merged = MeshBuilder().AddMesh(flat).Build();
    EXPECT_EQ(merged->TriangleCount(), flat.TriangleCount());
}

namespace {

// The mesh's own triangle, by position, at corner `i`.
Vector3 CornerAt(const Mesh& m, uint32_t i) { return m.vertices[m.Corner(i)].position; }

} // namespace

// A part lists its coarse shape first and its fine detail after it, each in the order built, so
// a far part can be drawn as a prefix: with the fine faces flagged by the builder (trunk-like
// parts, or downward faces), in several cells, and with nothing fine at all.
TEST(MeshBuilder, PartsPutTheirFineDetailLast) {
    struct Case {
        const char* name;
        bool fineBox, fineUndersides;
        uint32_t farCorners; // of the 36 corners in each cell: a coarse box, then a second box
    } cases[] = {
        {"nothing fine", false, false, 72},
        {"the second box fine", true, false, 36},
        {"undersides fine", false, true, 72 - 6 * 2},
        {"both", true, true, 36 - 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder b;
        for (float x : {0.0f, 40.0f}) {
            b.SetFineDetail(false).SetFineUndersides(c.fineUndersides);
            b.SetTransform({x, 0, 0}).AddBox(Vector3(1));
            b.SetFineDetail(c.fineBox).AddBox(Vector3(2), Vector3(0, 3, 0));
        }
        auto mesh = b.Build();
        const Mesh built = *mesh;
        EXPECT_EQ(built.fineFaces.empty(), !c.fineBox && !c.fineUndersides) << "flags kept only when needed";
        mesh->SplitIntoParts(10);
        EXPECT_TRUE(mesh->fineFaces.empty()) << "the flags are dropped once the parts are laid out";
        ASSERT_EQ(mesh->parts.size(), 2u);
        for (size_t p = 0; p < 2; ++p) {
            const MeshPart& part = mesh->parts[p];
            EXPECT_EQ(part.indexCount, 72u);
            EXPECT_EQ(part.farIndexCount, c.farCorners);
            // The built cell's triangles, coarse ones first, each group in the order built.
            std::vector<Vector3> coarse, fine;
            for (uint32_t t = 0; t < 24; ++t) {
                const uint32_t corner = static_cast<uint32_t>(p) * 72 + t * 3;
                auto& to = !built.fineFaces.empty() && built.fineFaces[corner / 3] ? fine : coarse;
                for (uint32_t k = 0; k < 3; ++k) to.push_back(CornerAt(built, corner + k));
            }
            coarse.insert(coarse.end(), fine.begin(), fine.end());
            for (uint32_t i = 0; i < part.indexCount; ++i)
                ASSERT_EQ(CornerAt(*mesh, part.firstIndex + i), coarse[i]) << "corner " << i;
            // Downward faces are fine when asked; nothing that looks up ever is.
            for (uint32_t i = part.farIndexCount; i < part.indexCount; i += 3) {
                const float y = mesh->vertices[mesh->Corner(part.firstIndex + i)].normal.ToVector3().y;
                EXPECT_TRUE(c.fineBox || y < -0.99f) << "corner " << i;
            }
        }
    }
}
