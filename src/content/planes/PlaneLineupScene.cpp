/*
 * Builds a static scene for comparing the catalogue's planes: a striped apron, a light, a camera
 * looking at the origin, and a grid of planes filled row by row in catalogue order.
 */
#include "content/planes/PlaneLineupScene.h"

#include "content/PlaneCatalogue.h"
#include "content/planes/PlaneTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {

namespace {
constexpr int kColumns = 5;
constexpr float kColumnSpacing = 10.5f;
constexpr float kRowSpacing = 11.0f;
constexpr float kHeight = 2.0f;

void BuildApron(engine::World& world) {
    engine::MeshBuilder b;
    // The layers' tops lie at 0, 0.1 and 0.18.
    b.SetFaceVariation(0.04f);
    // Each layer stands clear of the one below, so none of them flickers through another.
    b.SetColor(engine::Color::Hex(0x7da35a)).AddBox({160, 1, 140}, {0, -0.5f, 10});
    b.SetColor(engine::Color::Hex(0x8f8a80)).AddBox({56, 0.2f, 38}, {0, 0.0f, 0});
    // The stripes fall at x = -15.75, -5.25, 5.25 and 15.75, midway between neighbouring columns.
    for (int i = -2; i < 2; ++i)
        b.SetColor(engine::Color::Hex(0xe8e2d0)).AddBox({0.35f, 0.2f, 34}, {(i + 0.5f) * kColumnSpacing, 0.08f, 0});
    auto* r = world.CreateObject("Apron")->AddComponent<engine::MeshRenderer>();
    r->mesh = b.Build();
    r->castShadows = false;
}
} // namespace

void BuildPlaneLineupScene(engine::World& world) {
    BuildApron(world);
    engine::GameObject* sun = world.CreateObject("Directional Light");
    sun->transform()->SetEulerAngles({50, -35, 0});
    sun->AddComponent<engine::Light>();
    engine::GameObject* cam = world.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 40;
    cam->transform()->SetPosition({0, 32, -44});
    cam->transform()->LookAt({0, 0, 0});
    for (int i = 0; i < kPlaneCatalogueSize; ++i) {
        engine::GameObject* plane = BuildPlane(world, i, false);
        // A plane that could not be built leaves its place empty; the others keep theirs.
        if (!plane) continue;
        // The offsets 2 and 1 below centre five columns and three rows, so they must change with
        // kColumns. Plane 7 is row 1, column 2, and stands at the middle of the grid.
        const int row = i / kColumns, column = i % kColumns;
        // Cheapest at the front left; each plane turned a little towards the camera.
        plane->transform()->SetPosition({(column - 2) * kColumnSpacing, kHeight, (row - 1) * kRowSpacing});
        plane->transform()->SetEulerAngles({0, 200, 0});
    }
}

} // namespace content
