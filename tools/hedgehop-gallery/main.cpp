// Renders the combat content in a small scene and writes a PNG, to look at the models, effects
// and units at work without playing. Usage: hedgehop-gallery SHOT OUT.png [FRAMES]
// SHOT: items, obstacles, turret, missile, kamikaze, helicopter, yacht, explosion, shield.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/combat/CombatTemplates.h"
#include "content/combat/ShieldPanels.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/WindowedRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemHandler.h"
#include "game/combat/ItemPoolManager.h"
#include "game/core/Globals.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The stand-in plane: flies along +z at the track's height and drags the camera behind it.
class GalleryFlyer : public engine::Component {
  public:
    // The shots in main override speed, weave and camOffset; the values here serve any shot that
    // leaves them alone.
    float speed = 120;
    float weave = 0;
    engine::Transform* cam = nullptr;
    Vector3 camOffset{0, 5, -22};
    float t = 0;
    void Update() override {
        float dt = engine::Time::deltaTime();
        t += dt;
        Vector3 p = transform()->position();
        // Only z builds up from frame to frame. x is set afresh from the sine, so a weave of 0
        // holds the plane on the centre line and a weave of 6 swings it between -6 and 6. y is
        // never changed and keeps its starting height.
        p.z += speed * dt;
        p.x = weave * std::sin(t * 1.7f);
        transform()->SetPosition(p);
        if (cam) {
            // The camera moves after the plane in the same update, so it does not trail by a
            // frame. The offset is in world axes, and aiming 30 units ahead of the plane keeps the
            // course in view rather than just the plane.
            cam->SetPosition(p + camOffset);
            cam->LookAt(p + Vector3(0, 0, 30));
        }
    }
};

GameObject* Ground(engine::World& w, const engine::Color& color) {
    engine::MeshBuilder b;
    b.SetFaceVariation(0.05f);
    b.SetColor(color);
    // Sixteen rows of four boxes set edge to edge: x runs from -120 to 120 and z from -50 to 1550.
    // A centre at y -0.5 with a height of 1 puts the top surface at y 0, which the shot heights
    // are measured from.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 4; ++j)
            b.AddBox({60, 1, 100}, {-90.0f + 60 * j, -0.5f, 100.0f * i});
    GameObject* g = w.CreateObject("Ground");
    auto* r = g->AddComponent<engine::MeshRenderer>();
    r->mesh = b.Build();
    r->castShadows = false;
    return g;
}

GameObject* PlaneModel(engine::World& w) {
    engine::MeshBuilder b;
    b.SetColor(engine::Color::Hex(0x3a6fd8));
    // The quarter turn is meant for the fuselage alone, so it is reset before the wing and tail
    // boxes, which are already given in flight axes.
    b.SetTransform(Vector3(0), {90, 0, 0});
    b.AddFrustum(0.5f, 0.9f, 6, 8);
    b.ResetTransform();
    b.AddBox({9, 0.25f, 1.8f}, {0, 0, 0.4f});
    b.AddBox({3, 0.2f, 0.9f}, {0, 0.2f, -2.6f});
    GameObject* plane = w.CreateObject("Plane");
    plane->tag = "Plane0";
    plane->AddComponent<engine::MeshRenderer>()->mesh = b.Build();
    return plane;
}

// Takes the nth pooled object under a tag, poses it and switches it on. It returns null for a
// missing list or an n past its end, and the shots ignore that, so the picture simply lacks the
// object. Two calls with the same tag and n would move one object twice, which is why the shots
// count n up.
GameObject* Place(game::HandicapPoolManager* pool, const char* tag, int n, const Vector3& at, float yaw = 0) {
    auto* list = pool->GetHandicapList(tag);
    if (!list || n >= static_cast<int>(list->size())) return nullptr;
    GameObject* o = (*list)[static_cast<size_t>(n)];
    o->transform()->SetPosition(at);
    o->transform()->SetRotation(engine::Quat::Euler(0, yaw, 0));
    // Activated last, so that whatever starts on activation already sees the final position and
    // heading.
    o->SetActive(true);
    return o;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: hedgehop-gallery SHOT OUT.png [FRAMES]\n");
        return 2;
    }
    std::string shot = argv[1];
    // 90 frames at the fixed 1/60 second step is 1.5 seconds of scene time.
    long frames = argc > 3 ? std::atol(argv[3]) : 90;
    engine::Log::SetQuiet(true);
    // A fixed seed, together with the fixed frame time below, makes repeated runs of one shot
    // comparable.
    engine::Random::InitState(3);
    engine::World world;
    game::Globals::ResetGame();
    // Fog is complete at 900, short of the camera's far plane at 1000, so distant objects fade out
    // before they are clipped.
    engine::RenderSettings::fogStartDistance = 250;
    engine::RenderSettings::fogEndDistance = 900;

    GameObject* main = world.CreateObject("Main Manager");
    // The two pool components looked up below come from this call, and both pools must be filled
    // before a shot takes objects from them.
    content::AddPools(main);
    auto* handicaps = main->GetComponent<game::HandicapPoolManager>();
    auto* items = main->GetComponent<game::ItemPoolManager>();
    handicaps->InitializePool();
    items->InitializePool();

    bool water = shot == "yacht";
    Ground(world, water ? engine::Color::Hex(0x2b7fb8) : engine::Color::Hex(0x6aa84f));
    GameObject* sun = world.CreateObject("Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>();
    GameObject* cameraObj = world.CreateObject("Main Camera");
    cameraObj->AddComponent<engine::Camera>()->farClipPlane = 1000;

    GameObject* plane = PlaneModel(world);
    // Starts at the same height as the track below, and the flyer keeps it there.
    plane->transform()->SetPosition({0, 10, 0});
    auto* flyer = plane->AddComponent<GalleryFlyer>();
    flyer->cam = cameraObj->transform();

    const float ground = 10; // track height above the ground
    if (shot == "items") {
        GameObject* landscape = world.CreateObject("Landscape Manager");
        auto* handler = landscape->AddComponent<game::ItemHandler>();
        // Respawn times of 0, with the elapsed times of 100 set below, leave no item kind waiting.
        // Both must be in place before PutItemsOn runs.
        handler->fuelRespawnTime = handler->gemRespawnTime = handler->powerUpRespawnTime = 0;
        GameObject* piece = world.CreateObject("Piece");
        GameObject* markers = world.CreateObject("Items", piece->transform());
        const char* names[] = {"Coin4", "Fuel6", "Gem9", "PowerUp7", "Coin6", "PowerUp3"};
        for (int i = 0; i < 6; ++i)
            world.CreateObject(names[i], markers->transform())
                ->transform()
                ->SetLocalPosition({0, ground, 140.0f + 60 * i});
        handler->fuelRespawnElapsedTime = handler->gemRespawnElapsedTime =
            handler->powerUpRespawnElapsedTime = 100;
        handler->PutItemsOn(piece, {0, 0, 1}, {1, 0, 0});
        // In the default 1.5 seconds the plane covers 30 units, so the row at z 70 is still 40
        // ahead when the picture is taken.
        flyer->speed = 20;
        // The full set of power items in a row beside the track, for a look at each icon.
        for (size_t i = 0; i < items->powerUpPool.size(); i += 2) {
            GameObject* o = items->powerUpPool[i];
            // i steps by 2 through the pool, so i / 2 counts the places in the row: x is -14,
            // -4.5, 5 and so on.
            o->transform()->SetPosition({-14.0f + 9.5f * static_cast<float>(i / 2), ground + 9, 70});
            o->SetActive(true);
        }
        for (size_t i = 0; i < items->powerDownPool.size(); i += 2) {
            GameObject* o = items->powerDownPool[i];
            // The same spacing as the power-ups, 7 units lower, so the two rows do not overlap.
            o->transform()->SetPosition({-14.0f + 9.5f * static_cast<float>(i / 2), ground + 2, 70});
            o->SetActive(true);
        }
    } else if (shot == "obstacles") {
        Place(handicaps, "Rock", 0, {-6, ground, 120});
        Place(handicaps, "Rock", 1, {9, ground, 150}, 70);
        Place(handicaps, "Wall", 0, {0, ground, 220});
        Place(handicaps, "Bridge", 0, {0, ground, 320});
        flyer->speed = 10;
    } else if (shot == "turret") {
        // At speed 90 the plane covers 135 units in the default time, leaving the nearer turret
        // 125 ahead.
        Place(handicaps, "Turret", 0, {-22, ground, 260});
        Place(handicaps, "Turret", 1, {24, ground, 360});
        flyer->speed = 90;
        flyer->weave = 6;
    } else if (shot == "missile") {
        // The yaw of 180 turns the launchers round to face against the direction of flight.
        Place(handicaps, "MissileLauncher", 0, {-8, ground, 75}, 180);
        Place(handicaps, "MissileLauncher", 1, {10, ground, 105}, 180);
        flyer->speed = 12;
        flyer->camOffset = {14, 6, -16};
    } else if (shot == "kamikaze") {
        Place(handicaps, "Kamikaze", 0, {4, ground, 760});
        Place(handicaps, "Kamikaze", 1, {-10, ground + 2, 820});
        flyer->speed = 100;
    } else if (shot == "helicopter") {
        Place(handicaps, "Helicopter", 0, {-6, ground + 3, 150});
        Place(handicaps, "Helicopter", 1, {12, ground + 1, 230});
        flyer->speed = 15;
    } else if (shot == "yacht") {
        Place(handicaps, "Yacht", 0, {-20, ground, 260});
        Place(handicaps, "Yacht", 1, {26, ground, 380});
        flyer->speed = 70;
        flyer->camOffset = {0, 14, -30};
    } else if (shot == "shield") {
        content::AddPlaneCombat(plane);
        content::BuildShieldPanels(world, nullptr);
        flyer->speed = 60;
        // Set after ResetGame above, which works on the same global state.
        game::Globals::selectedPlane.shieldMode = game::ShieldMode::Magnet;
        game::Globals::selectedPlane.shieldWearOffTimeToBeExtended = true;
    } else if (shot == "explosion") {
        flyer->speed = 5;
        for (int i = 0; i < 3; ++i)
            handicaps->PlayExplosion({-10.0f + 10 * i, ground + 2, 60.0f + 12 * i});
        // Caps the run at 12 frames, 0.2 seconds, to catch the blasts early: the default 90
        // becomes 12, while a request for 5 stays 5. The L suffix matches the type of frames, as
        // std::min needs both arguments alike.
        frames = std::min(frames, 12L);
    } else {
        std::fprintf(stderr, "unknown shot \"%s\"\n", shot.c_str());
        return 2;
    }

    engine::RunnerOptions options;
    options.window.width = 1280;
    options.window.height = 720;
    options.frames = frames;
    // Time advances by this step however long a frame takes to draw, so FRAMES alone decides which
    // moment is captured.
    options.fixedFrameTime = 1.0f / 60;
    options.screenshotPath = argv[2];
    return engine::WindowedRunner::Run(world, options);
}
