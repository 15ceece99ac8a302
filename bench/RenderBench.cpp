// Frames per second of the GL renderer at 1280x720 on a reference scene of about 20k triangles:
// a terrain piece, trees, rocks, a plane with its trail, shadow and exhaust, and a HUD. Runs with
// SDL's offscreen driver unless a display is set, with llvmpipe held to two threads.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "GlContext.h"
#include "Isolated.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

// The timed loop goes on until both limits are met: at 100 frames a second the two seconds decide,
// at 5 a second the 30 frames stretch it to six.
constexpr double kMeasureSeconds = 2.0;
constexpr long kMinFrames = 30;

// Height depends on position alone, so neighbouring cells agree on their shared corners and
// BuildScene can ask for the ground under a tree without the mesh. The three waves add up to at
// most 12.5 either way.
float Noise(float x, float z) {
    return std::sin(x * 0.045f) * 6 + std::cos(z * 0.038f + x * 0.01f) * 5 + std::sin((x + z) * 0.11f) * 1.5f;
}

// The grid is centred on x but starts at z 0: with size 300 it covers x -150 to 150 and z 0 to
// 300, which is why the second piece is placed at z 300. At two triangles a cell, 60 cells a side
// make 7200.
std::shared_ptr<Mesh> Terrain(int cells, float size) {
    MeshBuilder b;
    b.SetFaceVariation(0.08f);
    float step = size / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            float x0 = -size / 2 + static_cast<float>(i) * step, z0 = static_cast<float>(j) * step;
            float x1 = x0 + step, z1 = z0 + step;
            Vector3 a(x0, Noise(x0, z0), z0), c(x1, Noise(x1, z0), z0), d(x1, Noise(x1, z1), z1),
                e(x0, Noise(x0, z1), z1);
            // The mean corner height gives the whole cell one base colour: h -4 gives t 0, h 3
            // gives 0.5, and from 10 up t stays at 1.
            float h = (a.y + c.y + d.y + e.y) * 0.25f;
            // Valley floor green, slopes drier toward ochre.
            float t = Mathf::Clamp01((h + 4) / 14);
            b.SetColor(Color(Mathf::Lerp(0.42f, 0.78f, t), Mathf::Lerp(0.68f, 0.62f, t),
                             Mathf::Lerp(0.30f, 0.36f, t)));
            // Both triangles share the diagonal from a to d, so the cell has no gap even when its
            // four corners are not in one plane.
            b.AddTriangleFacing(a, e, d, Vec::Up);
            b.AddTriangleFacing(a, d, c, Vec::Up);
        }
    return b.Build();
}

std::shared_ptr<Mesh> Tree() {
    MeshBuilder b;
    b.SetColor(Color::Hex(0x7a5434)).AddCylinder(0.5f, 3, 6, {0, 1.5f, 0});
    b.SetFaceVariation(0.1f);
    b.SetColor(Color::Hex(0x2f7d46)).AddCone(2.6f, 4.5f, 8, {0, 4.5f, 0});
    b.SetColor(Color::Hex(0x3c9456)).AddCone(2.0f, 3.6f, 8, {0, 6.6f, 0});
    b.SetColor(Color::Hex(0x4aa862)).AddCone(1.3f, 2.8f, 8, {0, 8.4f, 0});
    return b.Build();
}

std::shared_ptr<Mesh> Rock() {
    MeshBuilder b;
    b.SetFaceVariation(0.15f);
    b.SetColor(Color::Hex(0x9a8f86)).SetTransform({0, 0, 0}, {0, 30, 0}, {1.4f, 0.8f, 1.1f}).AddSphere(2, 1);
    return b.Build();
}

// Colour and transform stay in force in the builder until they are set again, so the order of the
// calls matters: the wings, for one, take the red set for the nose.
std::shared_ptr<Mesh> Plane() {
    MeshBuilder b;
    b.SetColor(Color::Hex(0xe8e2d4)).SetTransform({0, 0, 0}, {90, 0, 0}).AddFrustum(0.35f, 0.6f, 6, 10);
    b.SetColor(Color::Hex(0xd9472b)).SetTransform({0, 0, 3.4f}, {90, 0, 0}).AddCone(0.6f, 0.9f, 10);
    // Without this the wing box would inherit the nose cone's quarter turn and forward offset.
    b.ResetTransform();
    b.AddBox({9, 0.16f, 1.7f}, {0, 0, 0.8f});
    b.SetColor(Color::Hex(0xe8e2d4)).AddBox({3.4f, 0.12f, 0.9f}, {0, 0.15f, -2.6f});
    b.SetColor(Color::Hex(0xd9472b)).SetTransform({0, 0.2f, -2.6f}, {0, 90, 0});
    b.AddExtrusion({{-0.5f, 0}, {0.7f, 0}, {0.35f, 1.2f}, {-0.1f, 1.2f}}, 0.12f);
    b.SetColor(Color::Hex(0x3a6fa8))
        .SetTransform({0, 0.5f, 0.9f}, {0, 0, 0}, {0.7f, 0.5f, 1.2f})
        .AddSphere(0.5f, 1);
    return b.Build();
}

void Place(World& w, const char* name, const std::shared_ptr<Mesh>& mesh, const Vector3& at, float yaw,
           float scale) {
    GameObject* o = w.CreateObject(name);
    o->transform()->SetPosition(at);
    o->transform()->SetEulerAngles({0, yaw, 0});
    o->transform()->SetLocalScale(Vector3(scale));
    o->AddComponent<MeshRenderer>()->mesh = mesh;
}

void BuildScene(World& w) {
    RenderSettings::Reset();
    RenderSettings::skyTopColor = Color::Hex(0x3f86d4);
    RenderSettings::skyHorizonColor = Color::Hex(0xf3e6cf);
    RenderSettings::ambientLight = Color::Hex(0x7a8194);
    RenderSettings::fogStartDistance = 80;
    RenderSettings::fogEndDistance = 420;
    GameObject* sun = w.CreateObject("Sun");
    sun->AddComponent<Light>()->color = Color(1, 0.93f, 0.8f);
    sun->transform()->SetEulerAngles({48, -35, 0});
    Place(w, "Terrain", Terrain(60, 300), {0, -14, 0}, 0, 1);
    Place(w, "Terrain2", Terrain(40, 300), {0, -14, 300}, 0, 1);
    // Each mesh is built once and shared: the 70 trees and 24 rocks differ only in their
    // transforms.
    auto tree = Tree(), rock = Rock();
    unsigned s = 7;
    // A small generator with a fixed seed, so the scene does not change from run to run. The shift
    // binds before the mask, so bits 8 to 23 are used, and the result runs from 0 to 1 with both
    // ends included.
    auto rnd = [&] { return static_cast<float>((s = s * 1103515245u + 12345u) >> 8 & 0xFFFF) / 65535.0f; };
    for (int i = 0; i < 70; ++i) {
        float x = (rnd() - 0.5f) * 280, z = rnd() * 560;
        // Keeps trees out of the middle, where the plane and the camera are: x 5 moves to 21 and x
        // -13 to -29, so none stands closer than 14.
        if (std::abs(x) < 14) x += x < 0 ? -16 : 16;
        // The second piece repeats the heights of the first from its own z 0, hence the remainder:
        // a tree at z 450 asks for the height at 150. The terrain lies at -14, so -14.5 sinks the
        // trunk half a unit.
        Place(w, "Tree", tree, {x, Noise(x, std::fmod(z, 300.0f)) - 14.5f, z}, rnd() * 360,
              0.8f + rnd() * 0.6f);
    }
    for (int i = 0; i < 24; ++i) {
        // Rocks, unlike trees, may lie in the middle lane; z up to 400 spreads them over both
        // pieces.
        float x = (rnd() - 0.5f) * 240, z = rnd() * 400;
        Place(w, "Rock", rock, {x, Noise(x, std::fmod(z, 300.0f)) - 14.5f, z}, rnd() * 360, 0.6f + rnd());
    }
    GameObject* plane = w.CreateObject("Airplane");
    plane->transform()->SetPosition({0, 0, 20});
    plane->transform()->SetEulerAngles({0, 0, -12});
    plane->AddComponent<MeshRenderer>()->mesh = Plane();
    auto* shadow = plane->AddComponent<BlobShadow>();
    shadow->groundHeight = -12;
    shadow->radius = 3.5f;
    for (float side : {-4.4f, 4.4f}) {
        GameObject* tip = w.CreateObject("Trail", plane->transform());
        // The wing box is 9 wide, so 4.4 to either side is just inside its tips; as children of
        // the plane the trails take on its bank.
        tip->transform()->SetLocalPosition({side, 0, 0});
        tip->AddComponent<TrailRenderer>();
    }
    GameObject* exhaust = w.CreateObject("Exhaust", plane->transform());
    exhaust->transform()->SetLocalPosition({0, 0, -3.2f});
    auto* ps = exhaust->AddComponent<ParticleSystem>();
    ps->maxParticles = 120;
    // With steps of a sixtieth of a second this comes to one new particle a step, and the cap of
    // 120 equals two seconds of emission.
    ps->emissionRate = 60;
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.4f, 0.8f};
    ps->endSizeFactor = 3;
    ps->startColor = Color(1, 0.95f, 0.8f, 0.8f);
    ps->midColor = Color(0.85f, 0.85f, 0.85f, 0.45f);
    ps->endColor = Color(0.8f, 0.8f, 0.8f, 0);
    GameObject* cam = w.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->fieldOfView = 55;
    // The position has to be set before LookAt, which works out the direction from where the
    // camera stands.
    cam->transform()->SetPosition({0, 5, 6});
    cam->transform()->LookAt({0, 0, 40});
    // A HUD: score, coins, fuel and armour bars.
    auto* score = w.CreateObject("lblScore")->AddComponent<Label>();
    score->SetAnchor(AnchorPreset::Top);
    score->SetSize(400, 60);
    score->SetPosition({0, -16});
    score->fontSize = 44;
    score->text = "12,345";
    score->outlineWidth = 3;
    auto* coins = w.CreateObject("lblCoins")->AddComponent<Label>();
    coins->SetAnchor(AnchorPreset::TopLeft);
    coins->SetSize(260, 50);
    coins->SetPosition({24, -20});
    coins->alignment = TextAlignment::MiddleLeft;
    coins->text = "\xE2\x97\x8F 1,250";
    coins->color = Color::Hex(0xffd34d);
    coins->shadow = true;
    for (int i = 0; i < 2; ++i) {
        auto* bar = w.CreateObject(i ? "barArmor" : "barFuel")->AddComponent<ProgressBar>();
        bar->SetAnchor(AnchorPreset::BottomLeft);
        bar->SetSize(300, 26);
        // The fuel bar sits at 24 and the armour bar at 64; with a height of 26 that leaves 14
        // between them.
        bar->SetPosition({24, 24 + 40.0f * static_cast<float>(i)});
        bar->value = i ? 0.35f : 0.8f;
        // The comma keeps both assignments under the if, so the fuel bar keeps its default
        // colours.
        if (i) bar->foregroundColor = Color::Hex(0x6ab8ff), bar->foregroundBottomColor = Color::Hex(0x3b82d0);
    }
    auto* pause = w.CreateObject("btnPause")->AddComponent<Sprite>();
    pause->SetAnchor(AnchorPreset::TopRight);
    pause->SetSize(72, 72);
    pause->SetPosition({-20, -20});
    pause->shape = SpriteShape::Circle;
    pause->color = Color::Hex(0xffffff, 0.85f);
    pause->shadow = true;
}

// Runs in a process of its own (Isolated.h), which owns the GL context: the game-scene benchmarks
// fork for every measurement, and a context made in the parent would not survive into them.
void MeasureReferenceScene(int quality, bench::IsolatedResult& out) {
    bench::GlContext& gl = bench::GlContext::Get();
    if (!gl.ok) {
        out.error = "no GL context: " + gl.error;
        return;
    }
    QualitySettings::SetQualityLevel(quality);
    World world;
    BuildScene(world);
    for (int i = 0; i < 30; ++i) { // trails and exhaust fill in; shaders settle
        world.Step(1.0f / 60);
        gl.renderer.Render(world);
    }
    // Waits for the warm-up drawing still queued, which would otherwise be charged to the first
    // timed frame.
    glFinish();
    long frames = 0;
    double elapsed = 0;
    auto start = std::chrono::steady_clock::now();
    while (elapsed < kMeasureSeconds || frames < kMinFrames) {
        world.Step(1.0f / 60);
        gl.renderer.Render(world);
        gl.window.Swap();
        // GL calls may return before the drawing is done; without this wait the loop would count
        // frames submitted, not frames finished.
        glFinish();
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A reference to the renderer's own figures, so the counters are copied from it before the
    // extra Render for the picture can change them.
    const RenderStats& st = gl.renderer.Stats();
    out.seconds = elapsed;
    out.counters["fps"] = static_cast<double>(frames) / elapsed;
    out.counters["drawCalls"] = st.drawCalls;
    out.counters["triangles"] = st.triangles;
    // The variable holds the start of a path, to which the quality is added: "shot" at quality 1
    // writes shot1.png. This happens after the timing, so it does not affect the fps.
    if (const char* png = std::getenv("HEDGEHOP_RENDER_BENCH_PNG")) {
        int w = 0, h = 0;
        std::string px;
        gl.renderer.Render(world);
        if (gl.renderer.ReadPixels(w, h, px))
            PngWriter::Write(png + std::to_string(quality) + ".png", w, h, px);
    }
}

// The time reported is the one the child measured around its timed loop, so the fork, the scene
// building and the warm-up stay out of it.
void BM_RenderReferenceScene(benchmark::State& state) {
    int quality = static_cast<int>(state.range(0));
    bench::IsolatedResult r;
    for (auto _ : state) {
        r = bench::RunIsolated(
            [quality](bench::IsolatedResult& out) { MeasureReferenceScene(quality, out); });
        state.SetIterationTime(r.seconds);
    }
    bench::Report(state, r);
}
// Quality presets: 1 is what the game uses at every graphics level; 0 and 2 for comparison.
BENCHMARK(BM_RenderReferenceScene)
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
