// Cost of the landscape: building every terrain piece's meshes (once per process), and laying a
// piece as the plane enters the one ahead, with the heap allocations a lay makes once every
// piece has been used once.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "content/terrain/LandscapeBuilder.h"
#include "content/terrain/TerrainCatalogue.h"
#include "content/terrain/TerrainPieceBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/world/LandscapeManager.h"

namespace {

void BM_BuildTerrainMeshes(benchmark::State& state) {
    long triangles = 0;
    for (auto _ : state) {
        triangles = 0;
        for (const content::TerrainPieceRecipe& r : content::TerrainCatalogue::Recipes()) {
            content::TerrainPieceMeshes m = content::TerrainPieceBuilder::BuildMeshes(r);
            triangles += m.ground->TriangleCount() + (m.water ? m.water->TriangleCount() : 0) +
                         (m.foam ? m.foam->TriangleCount() : 0);
        }
    }
    state.counters["pieces"] = static_cast<double>(content::TerrainCatalogue::Recipes().size());
    state.counters["trianglesPerPiece"] =
        static_cast<double>(triangles) / static_cast<double>(content::TerrainCatalogue::Recipes().size());
}
BENCHMARK(BM_BuildTerrainMeshes)->Unit(benchmark::kMillisecond)->Iterations(3);

struct LandscapeScene {
    engine::World world;
    engine::GameObject* plane = nullptr;
    game::LandscapeManager* landscape = nullptr;

    LandscapeScene() {
        engine::Time::Reset();
        engine::Random::InitState(5);
        engine::Log::SetQuiet(true);
        game::Globals::ResetGame();
        game::Globals::selectedPlane.isAlive = true;
        world.BeginBuild();
        plane = world.CreateObject("Plane");
        plane->tag = "Plane0";
        content::LandscapeBuilder::Build(world, world.CreateObject("Game Manager"));
        world.EndBuild();
        landscape = world.FindIncludingInactive("Landscape Manager")->GetComponent<game::LandscapeManager>();
    }
    // The plane reaches the newest piece: one physics step lays the next.
    void Lay() {
        if (game::Globals::gameStats.isInBossMode && landscape->LaidCount() % 17 == 0)
            game::Globals::gameStats.isInBossMode = false; // a boss falls now and then
        plane->transform()->SetPosition(landscape->lastTerrainCenter + engine::Vector3(0, 10, 0));
        world.Step(1.0f / 50);
    }
};

void BM_LayTerrainPiece(benchmark::State& state) {
    LandscapeScene scene;
    for (int i = 0; i < 200; ++i) scene.Lay(); // every piece used once
    bench::AllocationCounter::count = 0;
    bench::AllocationCounter::enabled = true;
    for (auto _ : state) scene.Lay();
    bench::AllocationCounter::enabled = false;
    state.counters["allocsPerLay"] = static_cast<double>(bench::AllocationCounter::count.load()) /
                                     static_cast<double>(state.iterations());
    state.counters["objects"] = scene.world.ObjectCount();
}
BENCHMARK(BM_LayTerrainPiece)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
