// Cost and heap allocations of the combat systems on their own: both pools from the authored
// templates, the item and handicap placers filling a stream of pieces with every kind of
// marker, and a plane flying through them with its contact and shield handlers.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "AllocationCounter.h"
#include "content/combat/CombatTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapHandler.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemHandler.h"
#include "game/combat/ItemPoolManager.h"
#include "game/core/Globals.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// BuildPiece() places its markers inside this length, the last one at z = 30 + 34 * 7 = 268.
constexpr float kPieceLength = 300.0f;
constexpr float kPlaneSpeed = 160.0f;

// Flies straight along +z, weaving through the lanes, and never dies.
class BenchFlyer : public engine::Component {
  public:
    float t = 0;
    void Update() override {
        t += engine::Time::deltaTime();
        engine::Vector3 p = transform()->position();
        // Weaves between -9 and 9 across and between 6 and 14 in height, around the x of -8, 0 and
        // 8 and the height of 10 where the handicap markers stand.
        transform()->SetPosition({9.0f * std::sin(t * 1.3f), 10 + 4.0f * std::sin(t * 0.7f),
                                  p.z + kPlaneSpeed * engine::Time::deltaTime()});
        // Undoes the damage of earlier contacts on each update, so the handlers keep working for
        // as long as the benchmark runs.
        game::Globals::selectedPlane.isAlive = true;
        game::Globals::selectedPlane.currentHealth = game::Globals::selectedPlane.maxHealth;
        game::Globals::selectedPlane.damageLeft = game::Globals::selectedPlane.damageRight = 0;
    }
};

struct CombatScene {
    engine::World world;
    game::ItemHandler* items = nullptr;
    game::HandicapHandler* handicaps = nullptr;
    engine::GameObject* plane = nullptr;
    // Three pieces are used in rotation, so once built they are moved and refilled, not created
    // again.
    std::array<engine::GameObject*, 3> pieces{};
    int laid = 0;

    CombatScene() {
        engine::Time::Reset();
        // A fixed seed gives both benchmarks the same sequence from engine::Random, run after run.
        engine::Random::InitState(11);
        engine::Log::SetQuiet(true);
        game::Globals::ResetGame();
        game::Globals::gameStats.difficulty = 30;
        engine::GameObject* main = world.CreateObject("Main Manager");
        content::AddPools(main);
        // The pools are filled here, before LayNext() at the end of the constructor asks the
        // handlers to place anything.
        main->GetComponent<game::HandicapPoolManager>()->InitializePool();
        main->GetComponent<game::ItemPoolManager>()->InitializePool();
        engine::GameObject* landscape = world.CreateObject("Landscape Manager");
        handicaps = landscape->AddComponent<game::HandicapHandler>();
        items = landscape->AddComponent<game::ItemHandler>();
        plane = world.CreateObject("Plane");
        plane->tag = "Plane0";
        plane->transform()->SetPosition({0, 10, 0});
        plane->AddComponent<BenchFlyer>();
        content::AddPlaneCombat(plane);
        for (auto& piece : pieces)
            piece = BuildPiece();
        // Two pieces cover z from 0 to 600, so the plane starts with one ahead of it.
        for (int i = 0; i < 2; ++i)
            LayNext();
    }

    engine::GameObject* BuildPiece() {
        engine::GameObject* piece = world.CreateObject("Piece");
        engine::GameObject* markers = world.CreateObject("Items", piece->transform());
        const char* names[] = {"Fuel456", "Coin123456789", "Gem5", "PowerUp258", "Coin789"};
        for (int i = 0; i < 5; ++i)
            world.CreateObject(names[i], markers->transform())
                ->transform()
                ->SetLocalPosition({0, 10, 40.0f + 50 * i});
        engine::GameObject* positions = world.CreateObject("HandicapPositions", piece->transform());
        const char* kinds[] = {"Turret", "Rock",       "Kamikaze", "MissileLauncher",
                               "Wall",   "Helicopter", "Bridge",   "Yacht"};
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* m = world.CreateObject("Marker", positions->transform());
            m->tag = kinds[i];
            m->transform()->SetLocalPosition({(i % 3 - 1) * 8.0f, 10, 30.0f + 34 * i});
        }
        return piece;
    }

    void LayNext() {
        // The fourth piece laid (laid = 3) takes index 0 again and moves that object from z = 0 to
        // 900, by which time the plane has passed 600 and left it behind.
        engine::GameObject* piece = pieces[laid % 3];
        piece->transform()->SetPosition({0, 0, kPieceLength * laid});
        handicaps->PutHandicapsOn(piece);
        items->PutItemsOn(piece, {0, 0, 1}, {1, 0, 0});
        ++laid;
    }

    void Frame() {
        world.Step(kFrameTime);
        // A new piece each time the plane reaches the newest one, as the landscape does.
        if (plane->transform()->position().z > kPieceLength * (laid - 1)) LayNext();
    }
};

void BM_CombatFrame(benchmark::State& state) {
    CombatScene scene;
    // Warm-up outside the timed loop: 20 seconds of play at 160 units a second cover about 3200
    // units, so each of the three pieces has been laid again several times.
    for (int i = 0; i < 1200; ++i)
        scene.Frame();
    for (auto _ : state)
        scene.Frame();
    // Includes the pieces laid by the constructor and during the warm-up.
    state.counters["piecesLaid"] = scene.laid;
    state.counters["shells"] = static_cast<double>(game::CombatTally::shellsFired);
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_CombatAllocationsPerFrame(benchmark::State& state) {
    CombatScene scene;
    for (int i = 0; i < 1200; ++i)
        scene.Frame(); // every pooled copy has been placed once
    long frames = 0, allocs = 0;
    // Comes after the warm-up; only the frames of the timed loop are counted.
    bench::AllocationCounter::Reset();
    for (auto _ : state) {
        // One stretch per frame, with call stacks. Building the scene and the bookkeeping after
        // End() stay outside it.
        bench::AllocationCounter::Begin(true);
        scene.Frame();
        long n = bench::AllocationCounter::End();
        // End() leaves the stacks pending, so Keep() can still take them; after a frame without
        // allocations there is nothing to take.
        if (n > 0) bench::AllocationCounter::Keep();
        allocs += n;
        ++frames;
    }
    // Runs with counting off, as naming the stacks allocates strings of its own.
    for (const auto& site : bench::AllocationCounter::Sites(5))
        std::fprintf(stderr, "combat allocation site (%ld): %s\n", static_cast<long>(site.count),
                     site.where.c_str());
    // Falls back to 1 so that a loop without frames doesn't divide by zero.
    state.counters["allocsPerFrame"] = static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
    state.counters["allocs"] = static_cast<double>(allocs);
    state.counters["coins"] = static_cast<double>(game::CombatTally::coinsCollected);
    state.counters["hits"] = static_cast<double>(game::CombatTally::handicapsHit);
}
// 36000 frames of 1/60 second are ten minutes of play, long enough for an allocation that happens
// only now and then to show up.
BENCHMARK(BM_CombatAllocationsPerFrame)->Unit(benchmark::kMicrosecond)->Iterations(36000);

} // namespace
