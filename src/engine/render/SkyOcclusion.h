#pragma once
// Which cells of the sky the ground hides, worked out on the processor before the sky is drawn: on
// a software rasteriser a sky pixel behind a hill costs almost as much as one in view. Ground
// meshes that are height fields carry a floor (MeshFloor): in each cell of a grid, a height the
// surface never dips below. A ray from an eye above the ground that comes below a floor, over
// ground that runs on unbroken from under the eye, has met the ground on its way there: when
// every ray of a sky cell does so nearer than the view's reach, nothing of the sky shows in it.
// Trees and rocks hide sky too, but are no height field: the test is sure, not tight.
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

class SkyOcclusion {
  public:
    void Clear() { count = 0, last = 0, highest = -1e30f, eyeClear = false; }
    // A ground mesh's floor placed in the world by `model`. Only a move and a turn about the
    // vertical by whole quarters keep its grid along the world's axes, and every floor must share
    // one lattice; any other is left out, as is all past a full list.
    void AddGround(const MeshFloor& floor, const Matrix4& model);
    // The eye the rays come from, once the ground is in, and the view's near plane: ground nearer
    // than that is clipped and hides nothing.
    void SetEye(const Vector3& eye, float near);
    // True when every ray from the eye between the four corner directions of a sky cell (in order
    // round it) meets the ground nearer than `reach`.
    bool Hides(const Vector3 corners[4], float reach) const;

  private:
    struct Ground {
        const MeshFloor* floor;
        Vector3 offset;
        int xx, xz, zx, zz;     // the turn: local x = xx * dx + xz * dz, local z = zx * dx + zz * dz
        float x0, z0, x1, z1;   // the floor's square in the world
    };
    struct Cell {
        float low, high;
    };
    static constexpr int kMaxGrounds = 64;
    static constexpr int kCandidates = 4;  // heights, and walls, tried for a cell
    static constexpr int kMostCells = 96;  // of floor under one cell's rays at one height

    bool At(float x, float z, Cell& out) const;
    bool Covered(float x0, float z0, float x1, float z1) const;
    bool Below(const Vector3 q[4], float top, float reach) const;
    bool Level(const Vector3 corners[4], float height, float reach) const;
    bool Wall(const Vector3 corners[4], const Vector3& ahead, float distance, float reach) const;
    bool HidesNearLevel(const Vector3 corners[4], float reach) const;

    Ground grounds[kMaxGrounds] = {};
    int count = 0;
    float step = 0;         // the cell of every floor
    float highest = -1e30f; // the top of all the ground
    mutable int last = 0;   // the ground the last point asked for was over
    Vector3 eye{0};
    bool eyeClear = false;  // the eye is above the ground, clear of the near plane
};

} // namespace engine
