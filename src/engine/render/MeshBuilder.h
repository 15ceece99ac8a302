#pragma once
// Builds low-poly, flat-shaded meshes with vertex colours from primitives: box, cylinder,
// tapered cylinder, cone, sphere, wedge and the extrusion of a 2D outline. A current transform
// and colour apply to each part added, so a plane, a tree or a terrain piece is assembled from
// parts into one mesh (one draw). Every face winds clockwise seen from outside (the engine's
// left-handed convention), mirrored transforms included.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
  public:
    MeshBuilder();

    // --- state for the parts that follow ---
    MeshBuilder& SetColor(const Color& color);
    // A little per-face brightness variation (0..0.2), stable for a given shape: faceted
    // surfaces read better with it.
    MeshBuilder& SetFaceVariation(float amount);
    // What follows is fine detail (a trunk), or the coarse shape (the default): a mesh split into
    // parts draws only the coarse shape of a part far away in the fog (Mesh::SplitIntoParts).
    MeshBuilder& SetFineDetail(bool fine);
    // Faces that look down (a cone's base, a box's bottom) count as fine detail too.
    MeshBuilder& SetFineUndersides(bool fine);
    MeshBuilder& SetTransform(const Matrix4& matrix);
    MeshBuilder& SetTransform(const Vector3& position, const Vector3& eulerDegrees = Vector3(0),
                              const Vector3& scale = Vector3(1));
    MeshBuilder& ResetTransform() { return SetTransform(Matrix4(1)); }
    const Matrix4& CurrentTransform() const { return matrix; }

    // --- primitives, centred on `center` in the current transform ---
    MeshBuilder& AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // Flips the winding when needed so the face looks toward `outward`.
    MeshBuilder& AddTriangleFacing(const Vector3& a, const Vector3& b, const Vector3& c,
                                   const Vector3& outward);
    MeshBuilder& AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    MeshBuilder& AddBox(const Vector3& size, const Vector3& center = Vector3(0));
    // Along y: radius at the bottom and at the top (0 makes a cone), `height` tall.
    MeshBuilder& AddFrustum(float bottomRadius, float topRadius, float height, int segments,
                            const Vector3& center = Vector3(0), bool caps = true);
    MeshBuilder& AddCylinder(float radius, float height, int segments, const Vector3& center = Vector3(0));
    MeshBuilder& AddCone(float radius, float height, int segments, const Vector3& center = Vector3(0));
    // An icosahedron, subdivided `detail` times (0: 20 faces, 1: 80, 2: 320).
    MeshBuilder& AddSphere(float radius, int detail = 1, const Vector3& center = Vector3(0));
    // A ramp: full `size` box footprint, height rising from 0 at -z to size.y at +z.
    MeshBuilder& AddWedge(const Vector3& size, const Vector3& center = Vector3(0));
    // A polygon in the xy plane (either winding, concave allowed), extruded `depth` along z.
    MeshBuilder& AddExtrusion(const std::vector<Vector2>& outline, float depth,
                              const Vector3& center = Vector3(0));
    // Another mesh, through the current transform, keeping its colours.
    MeshBuilder& AddMesh(const Mesh& other);

    int TriangleCount() const { return static_cast<int>(mesh->indices.size() / 3); }
    // Hands the mesh over and starts a new one.
    std::shared_ptr<Mesh> Build();

  private:
    void Emit(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    Color FaceColor(const Vector3& a, const Vector3& b, const Vector3& c) const;

    std::shared_ptr<Mesh> mesh;
    Matrix4 matrix{1};
    bool mirrored = false;
    Color color = Color::White();
    float variation = 0;
    bool fine = false, fineUndersides = false;
};

} // namespace engine
