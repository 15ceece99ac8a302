#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/combat/BossBoat.h"
#include "game/combat/BossHelicopter.h"
#include "game/combat/BossManager.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/CombatTally.h"
#include "game/combat/MissileMover.h"
#include "game/combat/TurretLauncher.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/PlaneMover.h"

using namespace combattest;
using game::BoatBossState;
using game::BossManager;
using game::Globals;
using game::HeliBossState;
using game::PoolParking;

namespace {

TEST(BossRulesTest, HealthGrowsWithDifficultyAndKills) {
    struct Case { int difficulty, kills; float health; };
    const Case cases[] = {{0, 0, 100}, {0, 1, 200}, {1, 0, 150}, {2, 1, 300}, {3, 0, 250}, {3, 2, 450}, {0, 9, 1000}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BossManager::BossStartHealth(c.difficulty, c.kills), c.health)
            << "difficulty " << c.difficulty << ", kills " << c.kills;
}

TEST(BossRulesTest, DamagePerShellFollowsThePlanesDamage) {
    struct Case { float planeDamage, perHit; };
    for (const Case& c : {Case{0, 1.5f}, Case{60, 2.5f}, Case{120, 3.5f}, Case{30, 2.0f}})
        EXPECT_FLOAT_EQ(BossManager::DamagePerHit(c.planeDamage), c.perHit) << c.planeDamage;
    // 100 health at 2.5 a hit: the 40th shell ends it.
    EXPECT_EQ(static_cast<int>(std::ceil(100 / BossManager::DamagePerHit(60))), 40);
}

// A run's boss fight on open water: a still plane on its track at (0, 10, 0) looking along +z,
// two bosses in the pool (a boat with two turrets, then a helicopter) and the plane's shells.
class BossTest : public CombatFixture {
protected:
    void RegisterTemplates() override {
        CombatFixture::RegisterTemplates();
        world.RegisterPrefab("Missile", [](engine::World& w) {
            GameObject* m = Tagged(w, "Missile", "Missile");
            m->AddComponent<game::MissileMover>();
            return m;
        });
        world.RegisterPrefab("Boat", [](engine::World& w) {
            GameObject* boat = Tagged(w, "Boat", "BossBoat");
            for (const char* name : {"Turret1", "Turret2"}) {
                GameObject* mount = w.CreateObject(name, boat->transform());
                GameObject* head = Tagged(w, "Head", "Launcher");
                head->transform()->SetParent(mount->transform());
                head->AddComponent<game::TurretLauncher>();
                w.CreateObject("Reference", mount->transform());
            }
            boat->AddComponent<game::BossBoat>();
            return boat;
        });
        world.RegisterPrefab("Heli", [](engine::World& w) {
            GameObject* heli = Tagged(w, "Heli", "BossHelicopter");
            for (const char* name : {"Propeller", "Missile1", "Missile2"}) w.CreateObject(name, heli->transform());
            heli->transform()->Find("Missile1")->SetLocalPosition({-3, 0, 1});
            heli->transform()->Find("Missile2")->SetLocalPosition({3, 0, 1});
            heli->AddComponent<game::BossHelicopter>();
            return heli;
        });
        world.RegisterPrefab("PlaneAmmo", [](engine::World& w) { return Tagged(w, "PlaneAmmo", "AirplaneAmmo"); });
    }

    void SetUp() override {
        CombatFixture::SetUp();
        for (const char* t : {"Boat", "Heli"}) handicapPool->bossPool.push_back(PoolParking::CreateParked(world, t));
        for (int i = 0; i < game::HandicapPoolManager::kPlaneAmmoCount; ++i)
            handicapPool->planeAmmoPool.push_back(PoolParking::CreateParked(world, "PlaneAmmo"));
        game::CombatTally::Reset();
        for (const char* gun : {"Ammo1", "Ammo2"}) world.CreateObject(gun, plane->transform());
        plane->transform()->Find("Ammo1")->SetLocalPosition({-2, 0, 1});
        plane->transform()->Find("Ammo2")->SetLocalPosition({2, 0, 1});
        mover = plane->AddComponent<game::PlaneMover>();
        mover->SetEnabled(false); // the track stands still; the tests move it by hand
        mover->speed = 0;
        input = world.CreateObject("Input Manager")->AddComponent<game::InGameInputManager>();
        input->SetEnabled(false);
        Globals::gameState = game::GameState::Playing;
        Globals::selectedPlane.isAlive = true;
        Globals::selectedPlane.planeDamage = 60;
    }

    void TearDown() override { Globals::gameStats.isInBossMode = false; }

    GameObject* Boss(int index) { return handicapPool->bossPool[static_cast<size_t>(index)]; }
    game::BossBoat* Boat() { return Boss(0)->GetComponent<game::BossBoat>(); }
    game::BossHelicopter* Heli() { return Boss(1)->GetComponent<game::BossHelicopter>(); }

    // Brings a boss out as the boss manager does.
    void Activate(int index) {
        Globals::gameStats.isInBossMode = true;
        Boss(index)->SetActive(true);
    }

    // One plane shell striking `boss`.
    void Hit(game::BossUnit* boss) {
        GameObject* shell = handicapPool->TakePlaneAmmo();
        shell->transform()->SetPosition(boss->transform()->position());
        shell->SetActive(true);
        boss->OnTriggerEnter(shell);
    }

    int ActiveShells() const {
        int n = 0;
        for (GameObject* s : handicapPool->planeAmmoPool) n += s->activeSelf();
        return n;
    }
    int MissilesInFlight() const {
        int n = 0;
        for (GameObject* m : handicapPool->missileAmmoPool) n += !PoolParking::IsFree(m);
        return n;
    }

    // The health panel, banner and reward panel the manager looks for, and the manager itself.
    BossManager* Manager() {
        GameObject* panel = world.CreateObject("panelBoss");
        world.CreateObject("progBossHealth", panel->transform())->AddComponent<engine::ProgressBar>();
        world.CreateObject("lblBoss", panel->transform())->AddComponent<engine::Label>();
        GameObject* reward = world.CreateObject("panelBossReward");
        world.CreateObject("lblBossRewardValue", reward->transform())->AddComponent<engine::Label>();
        world.CreateObject("lblBossWarning")->AddComponent<engine::Label>();
        return world.CreateObject("Game Manager")->AddComponent<BossManager>();
    }

    game::PlaneMover* mover = nullptr;
    game::InGameInputManager* input = nullptr;
};

TEST_F(BossTest, BoatWaitsAbeamSwingsAheadThenStrafesWithItsGuns) {
    game::BossBoat* boat = Boat();
    ASSERT_NE(boat->turretLauncher1, nullptr);
    ASSERT_NE(boat->turretLauncher2, nullptr);
    EXPECT_NE(boat->turretLauncher1, boat->turretLauncher2);
    Activate(0);
    Step(1.9f);
    EXPECT_EQ(boat->boatBossState, BoatBossState::Incoming);
    // Still abeam at 150 units, on the water, guns silent.
    const Vector3 p = boat->transform()->position();
    EXPECT_NEAR(p.x, 150, 0.01f);
    EXPECT_NEAR(p.y, 0, 0.01f);
    EXPECT_NEAR(p.z, 0, 0.01f);
    EXPECT_TRUE(boat->turretLauncher1->ceaseFire);
    EXPECT_TRUE(boat->turretLauncher2->ceaseFire);
    EXPECT_FLOAT_EQ(boat->startHealth, 100);
    // Half way round after 2 + 3 s.
    Step(3.1f);
    EXPECT_EQ(boat->boatBossState, BoatBossState::Incoming);
    EXPECT_NEAR(boat->incomingAngle, 45, 0.5f);
    Step(3.1f); // 2 s wait + 6 s swing
    EXPECT_EQ(boat->boatBossState, BoatBossState::Strafing);
    EXPECT_FALSE(boat->turretLauncher1->ceaseFire);
    EXPECT_FALSE(boat->turretLauncher2->ceaseFire);
    // Weaving 150 ahead, never more than 4 units from the plane's side offset nor 9 from the track.
    mover->strafeDist = 7;
    for (int i = 0; i < 300; ++i) {
        Step(0.1f);
        const Vector3 q = boat->transform()->position();
        EXPECT_NEAR(q.z, 150, 0.01f);
        EXPECT_NEAR(q.y, 0, 0.01f);
        EXPECT_LE(std::abs(boat->targetDirection.x), 9.0f);
        EXPECT_LE(std::abs(q.x), 9.0f + 1e-3f);
    }
    EXPECT_GE(boat->targetDirection.x, 3.0f - 1e-3f);
}

TEST_F(BossTest, ShellsWearTheBoatDownAndItsDeathEndsBossModeAndItsGuns) {
    game::BossBoat* boat = Boat();
    Activate(0);
    Step(8.2f);
    ASSERT_EQ(boat->boatBossState, BoatBossState::Strafing);
    for (int i = 0; i < 39; ++i) Hit(boat);
    EXPECT_NEAR(boat->currentHealth, 2.5f, 1e-3f);
    EXPECT_EQ(boat->boatBossState, BoatBossState::Strafing);
    EXPECT_TRUE(Globals::gameStats.isInBossMode);
    EXPECT_EQ(ActiveShells(), 0); // every shell that struck went back to the pool
    Hit(boat);
    EXPECT_FLOAT_EQ(boat->currentHealth, 0);
    EXPECT_EQ(boat->boatBossState, BoatBossState::Dying);
    EXPECT_FALSE(Globals::gameStats.isInBossMode);
    EXPECT_TRUE(boat->turretLauncher1->ceaseFire);
    EXPECT_TRUE(boat->turretLauncher2->ceaseFire);
    // The wreck drifts sideways and falls behind the plane.
    Step(3.0f);
    const Vector3 p = boat->transform()->position();
    EXPECT_GT(p.x, 15);
    EXPECT_LT(p.z, 60);
    EXPECT_TRUE(boat->explosionBig2Completed);
}

TEST_F(BossTest, ShellsOutsideBossModeAreIgnored) {
    game::BossBoat* boat = Boat();
    Activate(0);
    Step(0.1f);
    Globals::gameStats.isInBossMode = false;
    Hit(boat);
    EXPECT_FLOAT_EQ(boat->currentHealth, 100);
    EXPECT_EQ(ActiveShells(), 1); // not the boss's to park
    // Something else touching the boss does nothing either.
    Globals::gameStats.isInBossMode = true;
    GameObject* rock = world.CreateObject("Rock");
    boat->OnTriggerEnter(rock);
    EXPECT_FLOAT_EQ(boat->currentHealth, 100);
}

TEST_F(BossTest, HealthAtActivationCountsDifficultyAndKills) {
    Globals::gameStats.selectedDifficulty = 2;
    Globals::gameStats.killedBossCount = 1;
    Activate(1);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Heli()->startHealth, 300);
    EXPECT_FLOAT_EQ(Heli()->currentHealth, 300);
}

TEST_F(BossTest, HelicopterSwingsInFiresMissilePairsAndStrafes) {
    game::BossHelicopter* heli = Heli();
    mover->elevateDist = 2;
    Activate(1);
    Step(0.1f);
    EXPECT_EQ(heli->heliBossState, HeliBossState::Incoming);
    EXPECT_NEAR(heli->transform()->position().y, 10, 0.01f); // at the track's height
    Step(3.54f); // 90 degrees at 25 per second, and the first frame of firing
    EXPECT_EQ(heli->heliBossState, HeliBossState::Firing);
    EXPECT_NEAR(heli->transform()->position().z, 100, 0.01f);
    EXPECT_EQ(MissilesInFlight(), 2);
    EXPECT_EQ(game::CombatTally::missilesLaunched, 2);
    Step(0.6f);
    EXPECT_EQ(heli->heliBossState, HeliBossState::Strafing);
    // Its spots stay near the plane and inside the track's box.
    const Vector3 t = heli->targetDirection;
    EXPECT_LE(std::abs(t.x), 4.0f + 1e-3f);
    EXPECT_GE(t.y, 0.0f - 1e-3f);
    EXPECT_LE(t.y, 4.0f + 1e-3f);
    // Back to firing on arrival; alternates for as long as the fight lasts.
    int firings = 0;
    HeliBossState last = heli->heliBossState;
    for (int i = 0; i < 500; ++i) {
        Step(0.02f);
        if (heli->heliBossState == HeliBossState::Firing && last != HeliBossState::Firing) ++firings;
        last = heli->heliBossState;
    }
    EXPECT_GE(firings, 2);
    // Missiles live 2 s: never more than the pairs of the last two seconds or so.
    EXPECT_LE(MissilesInFlight(), 6);
}

TEST_F(BossTest, HelicopterSkipsAMissileStillInFlight) {
    // Every missile but the next two is parked; the next one is still flying.
    GameObject* flying = handicapPool->missileAmmoPool[0];
    flying->transform()->SetPosition({0, 50, 500});
    flying->SetActive(true);
    flying->GetComponent<game::MissileMover>()->destroyTime = 100;
    Activate(1);
    Step(3.7f);
    ASSERT_EQ(Heli()->heliBossState, HeliBossState::Firing);
    EXPECT_EQ(game::CombatTally::missilesLaunched, 1);
    EXPECT_EQ(MissilesInFlight(), 2);
}

TEST_F(BossTest, HelicopterFallsSpinningIntoTheSeaWhenShotDown) {
    game::BossHelicopter* heli = Heli();
    Activate(1);
    Step(4.0f);
    for (int i = 0; i < 40; ++i) Hit(heli);
    EXPECT_EQ(heli->heliBossState, HeliBossState::Dying);
    EXPECT_FALSE(Globals::gameStats.isInBossMode);
    Step(1.0f);
    EXPECT_GT(heli->lastYaw, 0);
    EXPECT_LT(heli->transform()->position().y, 10);
    EXPECT_FALSE(heli->explosionBiggestCompleted);
    Step(4.0f);
    EXPECT_GE(heli->transform()->position().y, 0.1f - 1e-4f);
    EXPECT_TRUE(heli->explosionBiggestCompleted);
}

TEST_F(BossTest, BossModeBringsBossesInOrderAndEachKillPaysItsNumberInGems) {
    BossManager* manager = Manager();
    Globals::screenManager.uiScreenRight = 500;
    Globals::playerStats.totalGems = 10;
    Step(0.1f);
    EXPECT_FALSE(world.FindIncludingInactive("panelBoss")->activeSelf());
    EXPECT_FALSE(world.FindIncludingInactive("panelBossReward")->activeSelf());

    Globals::gameStats.isInBossMode = true;
    Step(0.1f);
    EXPECT_EQ(manager->activeBoss, Boss(0));
    EXPECT_TRUE(Boss(0)->activeSelf());
    EXPECT_TRUE(world.FindIncludingInactive("panelBoss")->activeSelf());
    Step(8.2f);
    for (int i = 0; i < 20; ++i) Hit(Boat());
    EXPECT_NEAR(manager->progBossHealth->value, 0.5f, 1e-3f);
    for (int i = 0; i < 20; ++i) Hit(Boat());
    EXPECT_FALSE(Globals::gameStats.isInBossMode);
    Step(0.02f);
    EXPECT_EQ(Globals::gameStats.killedBossCount, 1);
    EXPECT_EQ(Globals::playerStats.lifetimeKilledBossCount, 1);
    EXPECT_FALSE(world.FindIncludingInactive("panelBoss")->activeSelf());
    EXPECT_TRUE(manager->showingBossReward);
    EXPECT_EQ(manager->lblBossRewardValue->text, "1");
    EXPECT_EQ(Globals::gameStats.pickedGem, 0); // paid when the panel reaches the edge
    // It waits while the cease-fire text fades (1 s): the two share the middle of the screen.
    Step(0.9f);
    EXPECT_TRUE(manager->showBossWarning);
    EXPECT_NEAR(manager->panelBossRewardTrans->localPosition().y, 0, 1e-3f) << "still waiting";
    Step(0.2f);
    EXPECT_FALSE(manager->showBossWarning);
    // Then 0.5 s up, 1 s in the middle, 0.5 s to the right edge.
    Step(2.2f);
    EXPECT_FALSE(manager->showingBossReward);
    EXPECT_EQ(Globals::gameStats.pickedGem, 1);
    EXPECT_EQ(Globals::playerStats.totalGems, 11);
    EXPECT_EQ(Globals::playerStats.lifetimeGems, 1);
    // The wreck stays 10 s, then goes back to the pool.
    EXPECT_TRUE(Boss(0)->activeSelf());
    Step(8.0f);
    EXPECT_TRUE(PoolParking::IsFree(Boss(0)));
    EXPECT_FALSE(manager->destroyBoss);

    // The second boss is the helicopter, with twice the health, and pays 2.
    Globals::gameStats.isInBossMode = true;
    Step(0.1f);
    EXPECT_EQ(manager->activeBoss, Boss(1));
    EXPECT_FLOAT_EQ(Heli()->startHealth, 200);
    Step(4.0f);
    for (int i = 0; i < 80; ++i) Hit(Heli());
    Step(3.5f);
    EXPECT_EQ(Globals::gameStats.killedBossCount, 2);
    EXPECT_EQ(Globals::gameStats.pickedGem, 3);
    EXPECT_EQ(Globals::playerStats.totalGems, 13);
    EXPECT_EQ(game::CombatTally::bossesKilled, 2);
}

TEST_F(BossTest, ABossEndingAtGameOverPaysNothing) {
    BossManager* manager = Manager();
    Globals::gameStats.isInBossMode = true;
    Step(0.1f);
    Globals::gameState = game::GameState::Over;
    Globals::gameStats.isInBossMode = false;
    Step(3.0f);
    EXPECT_EQ(Globals::gameStats.killedBossCount, 0);
    EXPECT_EQ(Globals::gameStats.pickedGem, 0);
    EXPECT_FALSE(manager->showingBossReward);
    EXPECT_TRUE(manager->destroyBoss);
}

TEST_F(BossTest, ANewFightParksAWreckStillWaiting) {
    BossManager* manager = Manager();
    Globals::gameStats.isInBossMode = true;
    Step(0.1f);
    Globals::gameStats.isInBossMode = false;
    Step(1.0f);
    ASSERT_TRUE(manager->destroyBoss);
    Globals::gameStats.isInBossMode = true;
    Step(0.1f);
    EXPECT_TRUE(PoolParking::IsFree(Boss(0)));
    EXPECT_EQ(manager->activeBoss, Boss(1));
}

TEST_F(BossTest, GunsFireInPairsAtTheirIntervalOnlyWhileTouchedInBossMode) {
    Manager();
    Step(0.1f);
    input->screenFireTouched = true;
    Step(1.0f);
    EXPECT_EQ(game::CombatTally::planeShellsFired, 0); // no boss fight, no guns

    Globals::gameStats.isInBossMode = true;
    input->screenFireTouched = false;
    Step(1.0f);
    EXPECT_EQ(game::CombatTally::planeShellsFired, 0);
    input->screenFireTouched = true;
    Step(1.0f);
    EXPECT_NEAR(game::CombatTally::planeShellsFired, 10, 2); // a pair every 0.2 s
    EXPECT_EQ(game::CombatTally::planeShellsFired % 2, 0);

    const int64_t fired = game::CombatTally::planeShellsFired;
    Globals::gameState = game::GameState::Paused;
    Step(1.0f);
    Globals::gameState = game::GameState::Playing;
    Globals::selectedPlane.isAlive = false;
    Step(1.0f);
    EXPECT_EQ(game::CombatTally::planeShellsFired, fired);
}

TEST_F(BossTest, ShellsFlyAlongTheTrackAndParkPastTheirRange) {
    Manager();
    Globals::gameStats.isInBossMode = true;
    Step(0.2f); // the guns' interval has passed
    input->screenFireTouched = true;
    Step(0.02f);
    input->screenFireTouched = false;
    ASSERT_EQ(ActiveShells(), 2);
    GameObject* shell = nullptr;
    for (GameObject* s : handicapPool->planeAmmoPool)
        if (s->activeSelf()) shell = s;
    const Vector3 from = shell->transform()->position();
    EXPECT_NEAR(std::abs(from.x), 2, 1e-3f); // from a gun point
    // At the still plane's speed + 100 per second, straight down the track.
    Step(1.0f);
    const Vector3 p = shell->transform()->position();
    EXPECT_NEAR(p.z - from.z, 100, 2.5f);
    EXPECT_NEAR(p.x, from.x, 1e-3f);
    EXPECT_EQ(ActiveShells(), 2);
    // sqrt(25000) = 158 units from the plane: parked.
    Step(0.7f);
    EXPECT_EQ(ActiveShells(), 0);
    EXPECT_TRUE(PoolParking::IsFree(shell));
}

} // namespace
