#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "content/combat/CombatTemplates.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemHandler.h"
#include "game/combat/ItemPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/combat/TurretLauncher.h"
#include "game/core/Globals.h"
#include "game/core/ObjectProperties.h"

namespace {

int Triangles(const engine::GameObject* o) {
    int n = 0;
    std::vector<engine::MeshRenderer*> renderers;
    o->GetComponentsInChildren(renderers, true);
    for (auto* r : renderers)
        n += r->mesh ? r->mesh->TriangleCount() : 0;
    return n;
}

TEST(CombatTemplates, PoolsFillFromTheAuthoredTemplates) {
    engine::Time::Reset();
    engine::Log::SetQuiet(true);
    engine::World world;
    engine::GameObject* main = world.CreateObject("Main Manager");
    content::AddPools(main);
    int warnings = engine::Log::WarningCount();
    auto* handicaps = main->GetComponent<game::HandicapPoolManager>();
    auto* items = main->GetComponent<game::ItemPoolManager>();
    ASSERT_NE(handicaps, nullptr);
    ASSERT_NE(items, nullptr);
    // Handicaps come first among the pool managers: the main manager keeps component order.
    int order = 0, handicapAt = -1, itemAt = -1;
    for (const auto& c : main->Components()) {
        if (c.get() == handicaps) handicapAt = order;
        if (c.get() == items) itemAt = order;
        ++order;
    }
    EXPECT_LT(handicapAt, itemAt);
    handicaps->InitializePool();
    items->InitializePool();
    EXPECT_EQ(engine::Log::WarningCount(), warnings); // every template exists
    EXPECT_EQ(items->coinPool.size(), 191u);
    EXPECT_EQ(items->powerUpPool.size(), 8u);
    EXPECT_EQ(items->powerDownPool.size(), 8u);
    EXPECT_EQ(handicaps->turretAmmoPool.size(), 220u);
    EXPECT_EQ(handicaps->missileAmmoPool.size(), 24u);

    // Every power item's tag names its mode.
    for (auto* pool : {&items->powerUpPool, &items->powerDownPool})
        for (engine::GameObject* o : *pool) {
            bool up = false;
            EXPECT_NE(game::ItemHandler::ModeForTag(o->tag, up), game::ShieldMode::NoShield) << o->tag;
            EXPECT_EQ(up, pool == &items->powerUpPool) << o->tag;
            EXPECT_GT(Triangles(o), 20) << o->tag;
            EXPECT_LT(Triangles(o), 1200) << o->tag;
        }
    // Every handicap can be hit, carries its price and damage, and is parked.
    std::set<std::string> tags;
    for (const auto& [tag, list] : handicaps->handicaps) {
        tags.insert(tag);
        for (engine::GameObject* o : list) {
            auto* p = o->GetComponent<game::ObjectProperties>();
            ASSERT_NE(p, nullptr) << tag;
            EXPECT_GT(p->damageOnCollision, 0) << tag;
            EXPECT_GT(p->difficultyLevel, 0) << tag;
            EXPECT_NE(o->GetComponent<engine::Collider>(), nullptr) << tag;
            EXPECT_TRUE(game::PoolParking::IsFree(o));
            EXPECT_FALSE(o->activeSelf());
            EXPECT_LT(Triangles(o), 1500) << tag;
        }
    }
    EXPECT_EQ(tags, (std::set<std::string>{"Bridge", "Helicopter", "Kamikaze", "MissileLauncher", "Rock",
                                           "Turret", "Wall", "Yacht"}));
    for (engine::GameObject* o : handicaps->turretAmmoPool)
        EXPECT_EQ(o->GetComponent<game::ObjectProperties>()->handicapType, game::HandicapType::TurretAmmo);
}

} // namespace

namespace {

// The pools' copies are torn down before the units that fly them when the process ends: the
// world must come down without any unit touching a freed shell or missile.
TEST(CombatTemplates, TearingDownWithShellsAndMissilesInFlightIsSafe) {
    engine::Time::Reset();
    engine::Log::SetQuiet(true);
    game::Globals::ResetGame();
    auto world = std::make_unique<engine::World>();
    engine::GameObject* main = world->CreateObject("Main Manager");
    content::AddPools(main);
    auto* handicaps = main->GetComponent<game::HandicapPoolManager>();
    handicaps->InitializePool();
    engine::GameObject* plane = world->CreateObject("Plane");
    plane->tag = "Plane0";
    plane->transform()->SetPosition({0, 10, 0});
    for (const char* tag : {"Turret", "MissileLauncher"}) {
        engine::GameObject* unit = handicaps->GetHandicapList(tag)->front();
        unit->transform()->SetPosition({0, 10, 300});
        unit->SetActive(true);
    }
    for (int i = 0; i < 60; ++i)
        world->Step(1.0f / 60);
    int flying = 0;
    for (engine::GameObject* s : handicaps->turretAmmoPool)
        flying += !game::PoolParking::IsFree(s);
    EXPECT_GT(flying, 0);
    EXPECT_FALSE(game::PoolParking::IsFree(handicaps->missileAmmoPool[0]));
    world.reset(); // under the sanitizers this is where a stale pointer would show
}

// The guns keep the values the Balance section of docs/design.md gives, each with its reason:
// ground turrets slower and nearer than the default, the boss boat's two guns slower with a
// shorter reach, and the helicopter's slow chin gun.
TEST(CombatTemplates, GunsKeepTheirBalancedValues) {
    engine::Log::SetQuiet(true);
    engine::World world;
    content::RegisterCombatTemplates(world);
    struct Case {
        const char* path;
        size_t guns;
        float interval, reach, shellSpeed;
        int shellCap;
    };
    const Case cases[] = {
        {"Handicaps/Turret", 1, 0.3f, 800, 200, 11},
        {"Bosses/BossBoat", 2, 0.25f, 600, 200, 13},
        {"Handicaps/Helicopter", 1, 0.45f, 700, 170, 6},
    };
    for (const Case& c : cases) {
        engine::GameObject* o = world.Instantiate(c.path);
        ASSERT_NE(o, nullptr) << c.path;
        std::vector<game::TurretLauncher*> guns;
        o->GetComponentsInChildren(guns, true);
        ASSERT_EQ(guns.size(), c.guns) << c.path;
        for (const game::TurretLauncher* gun : guns) {
            EXPECT_FLOAT_EQ(gun->launchInterval, c.interval) << c.path;
            EXPECT_FLOAT_EQ(gun->launchDistance, c.reach) << c.path;
            EXPECT_FLOAT_EQ(gun->speed, c.shellSpeed) << c.path;
            EXPECT_EQ(gun->ShellCap(), c.shellCap) << c.path;
        }
    }
}

} // namespace
