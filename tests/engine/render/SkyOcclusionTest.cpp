#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SkyOcclusion.h"

using namespace engine;

namespace {
constexpr float kCell = 10;
constexpr int kCells = 20; // a floor 200 units square

// A blocky height field: each cell flat at its own height, so the ground is known exactly.
MeshFloor Blocks(float height) {
    MeshFloor f;
    f.origin = {0, 0};
    f.cell = kCell;
    f.columns = f.rows = kCells;
    f.low.assign(static_cast<size_t>(kCells * kCells), height);
    f.high = f.low;
    return f;
}
void Set(MeshFloor& f, int column, int row, float height) {
    const size_t k = static_cast<size_t>(row * f.columns + column);
    f.low[k] = f.high[k] = height;
}

// The four corner rays of a small cell of view around `dir`: `size` across, in order round it.
void CellAround(const Vector3& dir, float size, Vector3 out[4]) {
    const Vector3 d = glm::normalize(dir);
    const Vector3 side = glm::normalize(glm::cross(Vector3(0, 1, 0), d)), up = glm::cross(d, side);
    const float k[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i)
        out[i] = d + side * (k[i][0] * size) + up * (k[i][1] * size);
}
} // namespace

// Cases a player's view runs into: ground below, open sky, a hill ahead or just under the ray,
// ground past the reach, an eye under the ground, ground that ends, a gap between two floors, and
// floors turned by whole quarters or not.
TEST(SkyOcclusion, HidesOnlyWhatTheGroundSurelyCovers) {
    struct Case {
        const char* what;
        Vector3 eye, dir;
        float reach;
        bool hilly, gap, turned45;
        bool hidden;
    };
    const Case cases[] = {
        {"looking down at flat ground", {100, 20, 20}, {0, -1, 2}, 500, false, false, false, true},
        {"looking up at open sky", {100, 20, 20}, {0, 0.3f, 1}, 500, false, false, false, false},
        {"level, at a hill taller than the eye", {100, 20, 20}, {0, 0.02f, 1}, 500, true, false, false, true},
        {"up and over the hill's top", {100, 20, 20}, {0, 0.45f, 1}, 500, true, false, false, false},
        {"ground only past the reach", {100, 20, 20}, {0, -1, 2}, 30, false, false, false, false},
        {"an eye under the ground", {100, -5, 20}, {0, -1, 2}, 500, false, false, false, false},
        {"down past the side where the ground ends", {100, 20, 20}, {1, -0.1f, 0}, 500, false, false, false, false},
        {"down across a gap between two floors", {100, 20, 150}, {0, -0.1f, 1}, 500, false, true, false, false},
        {"a floor turned by 45 degrees is left out", {100, 20, 20}, {0, -1, 2}, 500, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshFloor near = Blocks(0), far = Blocks(0);
        if (c.hilly)
            for (int column = 0; column < kCells; ++column)
                for (int row = 10; row < 14; ++row) Set(near, column, row, 60);
        SkyOcclusion occlusion;
        occlusion.Clear();
        Matrix4 model(1);
        if (c.turned45) model = glm::rotate(Matrix4(1), 0.785398f, Vector3(0, 1, 0));
        occlusion.AddGround(near, model);
        // A second floor beyond the first, with a floor's width between them when there is a gap.
        occlusion.AddGround(far, glm::translate(Matrix4(1), Vector3(0, 0, c.gap ? 400 : 200)));
        occlusion.SetEye(c.eye, 0.3f);
        Vector3 corners[4];
        CellAround(c.dir, 0.02f, corners);
        EXPECT_EQ(occlusion.Hides(corners, c.reach), c.hidden);
    }
}

// Quarter turns keep the floor's cells where they were laid: a hill turned with its floor hides
// the view it stands in, and not the view where it stood before the turn.
TEST(SkyOcclusion, AQuarterTurnedFloorKeepsItsHill) {
    MeshFloor f = Blocks(0);
    for (int column = 0; column < kCells; ++column)
        for (int row = 15; row < 18; ++row) Set(f, column, row, 80); // a ridge across local z 150..180
    // Turned a quarter about y: local z runs along world x (x = z, z = -x), moved so it covers
    // world x 0..200, z 0..200.
    const Matrix4 model = glm::translate(Matrix4(1), Vector3(0, 0, 200)) *
                          glm::rotate(Matrix4(1), 1.5707963f, Vector3(0, 1, 0));
    SkyOcclusion occlusion;
    occlusion.Clear();
    occlusion.AddGround(f, model);
    occlusion.SetEye({20, 20, 100}, 0.3f);
    Vector3 corners[4];
    CellAround({1, 0.05f, 0}, 0.02f, corners); // toward the ridge, now at world x 150..180
    EXPECT_TRUE(occlusion.Hides(corners, 500));
    occlusion.SetEye({100, 20, 20}, 0.3f);
    CellAround({0, 0.05f, 1}, 0.02f, corners); // where the ridge stood unturned: open sky
    EXPECT_FALSE(occlusion.Hides(corners, 500));
}

// Never a false "hidden": over random blocky ground, every cell said to be hidden has each of a
// fan of rays through it meet the ground, marched in small steps, nearer than the reach.
TEST(SkyOcclusion, EveryRayOfAHiddenCellMeetsTheGround) {
    uint32_t seed = 12345;
    auto next = [&]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    int hiddenCells = 0;
    for (int world = 0; world < 20; ++world) {
        MeshFloor f = Blocks(0);
        for (int column = 0; column < kCells; ++column)
            for (int row = 0; row < kCells; ++row) Set(f, column, row, next() < 0.3f ? next() * 40 : next() * 4);
        SkyOcclusion occlusion;
        occlusion.Clear();
        occlusion.AddGround(f, Matrix4(1));
        const Vector3 eye(40 + next() * 120, 45, 10 + next() * 30);
        occlusion.SetEye(eye, 0.3f);
        auto height = [&](float x, float z, bool& there) {
            const int column = static_cast<int>(std::floor(x / kCell)), row = static_cast<int>(std::floor(z / kCell));
            there = column >= 0 && column < kCells && row >= 0 && row < kCells && x >= 0 && z >= 0;
            return there ? f.low[static_cast<size_t>(row * kCells + column)] : 0.0f;
        };
        const float reach = 180;
        for (int n = 0; n < 200; ++n) {
            const Vector3 dir(next() * 2 - 1, next() * 0.6f - 0.4f, 0.3f + next());
            Vector3 corners[4];
            CellAround(dir, 0.01f + next() * 0.08f, corners);
            if (!occlusion.Hides(corners, reach)) continue;
            ++hiddenCells;
            for (int i = 0; i <= 6; ++i)
                for (int j = 0; j <= 6; ++j) {
                    const float u = static_cast<float>(i) / 6, v = static_cast<float>(j) / 6;
                    const Vector3 ray = glm::normalize(corners[0] * (1 - u) * (1 - v) + corners[1] * u * (1 - v) +
                                                       corners[2] * u * v + corners[3] * (1 - u) * v);
                    bool met = false;
                    for (float t = 0; t < reach && !met; t += 0.05f) {
                        const Vector3 p = eye + ray * t;
                        bool there = false;
                        const float h = height(p.x, p.z, there);
                        met = there && p.y <= h;
                    }
                    ASSERT_TRUE(met) << "world " << world << " cell " << n << " ray " << i << "," << j;
                }
        }
    }
    EXPECT_GT(hiddenCells, 20) << "the test hides enough cells to mean something";
}
