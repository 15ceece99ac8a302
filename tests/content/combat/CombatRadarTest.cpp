#include <gtest/gtest.h>

#include "content/combat/CombatTemplates.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/CombatRadar.h"
#include "game/combat/HandicapHandler.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemHandler.h"
#include "game/combat/ItemPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CombatRadarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Log::SetQuiet(true);
        game::Globals::ResetGame();
        main = world.CreateObject("Main Manager");
        content::AddPools(main);
        pool = main->GetComponent<game::HandicapPoolManager>();
        pool->InitializePool();
        main->GetComponent<game::ItemPoolManager>()->InitializePool();
        GameObject* landscape = world.CreateObject("Landscape Manager");
        handicaps = landscape->AddComponent<game::HandicapHandler>();
        items = landscape->AddComponent<game::ItemHandler>();
        probe = world.CreateObject("Probe");
        probeBox = probe->AddComponent<engine::BoxCollider>();
        probeBox->size = {9, 3, 6}; // about the size of a plane
    }
    GameObject* Put(const char* tag, const Vector3& at) {
        GameObject* o = pool->GetHandicapList(tag)->front();
        o->transform()->SetPosition(at);
        o->SetActive(true);
        handicaps->handicapList[0].push_back({o, false});
        return o;
    }
    bool Overlaps(GameObject* handicap, const Vector3& at) {
        probe->transform()->SetPosition(at);
        auto* c = handicap->GetComponent<engine::Collider>();
        return engine::PhysicsWorld::Overlaps(*probeBox, *c);
    }

    engine::World world;
    GameObject* main = nullptr;
    GameObject* probe = nullptr;
    engine::BoxCollider* probeBox = nullptr;
    game::HandicapPoolManager* pool = nullptr;
    game::HandicapHandler* handicaps = nullptr;
    game::ItemHandler* items = nullptr;
    game::CombatRadar radar;
};

// Every fixed obstacle, wherever a marker puts it across the track, leaves a way past within
// the plane's reach, and the radar finds it.
TEST_F(CombatRadarTest, EveryObstacleLeavesAWayThrough) {
    struct Case {
        const char* tag;
        float across;
    };
    const Case cases[] = {{"Rock", 0},   {"Rock", -5},           {"Rock", 6}, {"Wall", 0}, {"Bridge", 0},
                          {"Turret", 0}, {"MissileLauncher", 0}, {"Yacht", 0}};
    for (const Case& c : cases) {
        handicaps->handicapList[0].clear();
        GameObject* o = Put(c.tag, {c.across, 10, 120});
        game::LaneFrame frame;
        frame.position = {0, 10, 0};
        game::LaneChoice choice = radar.Choose(world, frame);
        Vector3 spot{choice.strafe, 10 + choice.elevation, 120};
        EXPECT_FALSE(Overlaps(o, spot))
            << c.tag << " at " << c.across << " -> " << choice.strafe << ", " << choice.elevation;
        EXPECT_LE(std::fabs(choice.strafe), 10.0f);
        EXPECT_LE(std::fabs(choice.elevation), 5.5f);
        game::PoolParking::Park(o);
    }
}

TEST_F(CombatRadarTest, ReportsWhatBlocksThePathAndGoesForPickupsWhenClear) {
    GameObject* wall = Put("Wall", {0, 10, 90});
    game::LaneFrame frame;
    frame.position = {0, 10, 0};
    game::LaneChoice choice = radar.Choose(world, frame);
    EXPECT_TRUE(choice.threatAhead);
    EXPECT_NEAR(choice.threatDistance, 90 - 1.1f, 0.5f);
    EXPECT_GT(choice.elevation, 2.0f); // over the wall
    game::PoolParking::Park(wall);
    handicaps->handicapList[0].clear();
    // A clear track with a coin row off to the right: it moves over to collect it.
    GameObject* piece = world.CreateObject("Piece");
    GameObject* markers = world.CreateObject("Items", piece->transform());
    world.CreateObject("Coin6", markers->transform())->transform()->SetLocalPosition({0, 10, 150});
    items->PutItemsOn(piece, {0, 0, 1}, {1, 0, 0});
    choice = radar.Choose(world, frame);
    EXPECT_FALSE(choice.threatAhead);
    EXPECT_GT(choice.strafe, 7.0f);
    EXPECT_NEAR(choice.elevation, 0, 1.0f);
    EXPECT_GT(radar.PickupCount(), 5);
}

} // namespace

namespace {

TEST_F(CombatRadarTest, ACornerKeepsItsSideAndAShellIsJudgedWhereItCrosses) {
    game::LaneFrame frame;
    frame.position = {0, 10, 0};
    frame.minStrafe = 6; // a right corner ahead
    game::LaneChoice choice = radar.Choose(world, frame);
    EXPECT_GE(choice.strafe, 6.0f);
    // A shell coming in from the right: where it is now is clear of the plane's path, where it
    // will cross is not.
    GameObject* shell = pool->turretAmmoPool[0];
    Vector3 heading = engine::Vec::Normalized(Vector3(-1, 0, -1));
    shell->transform()->SetPosition(Vector3(80, 10, 160));
    shell->transform()->SetRotation(engine::Quat::LookRotation(heading));
    shell->SetActive(true);
    frame.minStrafe = -10;
    frame.speed = 150;
    radar.Choose(world, frame);
    ASSERT_EQ(radar.ThreatCount(), 1);
    choice = radar.Choose(world, frame);
    // It meets the plane about 160 / (150 + 141) s later, some 78 units further left: right in
    // the plane's path, though it stands far off to the side now.
    float crossX = 80 - 141.4f * 160 / (150 + 141.4f);
    EXPECT_LT(std::fabs(crossX), 3.0f);
    EXPECT_TRUE(choice.threatAhead);
    EXPECT_GT(std::fabs(choice.strafe - crossX), 6.8f);
}

} // namespace
