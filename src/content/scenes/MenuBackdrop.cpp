#include "content/scenes/MenuBackdrop.h"

#include <string>

#include "content/terrain/LandscapeBuilder.h"
#include "content/terrain/TerrainCatalogue.h"
#include "content/terrain/TrackFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/MenuCameraBobber.h"

namespace content::MenuBackdrop {

namespace {
// The first three straight forest pieces of the catalogue.
constexpr size_t kPieces[] = {0, 1, 2};

void Tile(engine::World& world, int number, size_t piece, float x) {
    engine::GameObject* tile = world.CreateObject("Terrain" + std::to_string(number));
    // A piece runs along its -x axis, against its right axis: the way the backdrop scrolls.
    tile->transform()->SetPosition({x, 0, 0});
    const TerrainPieceMeshes& meshes = TerrainCatalogue::Meshes(piece);
    auto* ground = tile->AddComponent<engine::MeshRenderer>();
    ground->mesh = meshes.ground;
    ground->castShadows = false;
}
} // namespace

void Build(engine::World& world, engine::GameObject* manager) {
    LandscapeBuilder::ApplyLook();
    engine::GameObject* sun = world.CreateObject("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    // Terrain1 ahead of the camera, Terrain2 one piece further along the scroll; the third is
    // placed by the background itself.
    Tile(world, 1, kPieces[0], 0);
    Tile(world, 2, kPieces[1], -TrackFrame::kSide);
    Tile(world, 3, kPieces[2], TrackFrame::kSide);
    auto* background = manager->AddComponent<game::MenuBackground>();
    background->terrainMoveSpeed = kScrollSpeed;

    // The camera faces the oncoming land along the track, a little above flying height.
    engine::GameObject* cam = world.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    cam->transform()->SetPosition({-TrackFrame::kSide * 1.9f, kCameraHeight, TrackFrame::kHalf});
    cam->transform()->SetEulerAngles({9, 90, 0});
    auto* bob = cam->AddComponent<game::MenuCameraBobber>();
    bob->midpoint = kCameraHeight;
    bob->bobbingAmount = kBobbingAmount;
}

} // namespace content::MenuBackdrop
