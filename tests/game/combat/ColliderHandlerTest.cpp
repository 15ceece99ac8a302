/*
 * Checks how a contact turns into damage, death or mission progress for the player's plane. Most
 * tests skip physics and hand an object straight to OnTriggerEnter, then read the outcome from the
 * shared state in Globals; the last one lets overlapping colliders raise the contact. Since that
 * state outlives a contact, the table tests reset the selected plane before each row and set armor
 * or shield mode afterwards. The side that takes the next hit is kept in the handler, so it
 * carries over from one contact to the next.
 */
#include <gtest/gtest.h>

#include "game/combat/ColliderHandler.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/CombatTally.h"
#include "game/core/Utility.h"
#include "game/flight/PlaneMover.h"

using namespace combattest;
using game::Globals;
using game::ShieldMode;

namespace {

class ColliderHandlerTest : public CombatFixture {
  protected:
    // The base has to run first because it creates the plane that both components attach to and
    // clears Globals. The step gives the new components a frame in the world before a test calls
    // the handler directly. Tests then start from 100 health and no armor.
    void SetUp() override {
        CombatFixture::SetUp();
        mover = plane->AddComponent<game::PlaneMover>();
        mover->SetEnabled(false); // the tests place the plane themselves
        handler = plane->AddComponent<game::ColliderHandler>();
        world.Step(0.02f);
        rock = Handicap(world, "rock", 1, 10, game::HandicapType::Rock);
        terrain = Tagged(world, "ground", "TerrainCollider");
        Globals::selectedPlane.maxHealth = Globals::selectedPlane.currentHealth = 100;
        Globals::selectedPlane.currentArmor = 0;
    }
    game::ColliderHandler* handler = nullptr;
    game::PlaneMover* mover = nullptr;
    GameObject* rock = nullptr;
    GameObject* terrain = nullptr;
};

// Worked row: at difficulty 3 with 100 armor, 10 damage grows to 22, armor takes off 100 x 22 /
// 440 = 5 and 17 gets through. Armor then wears by 17 / 5 = 3.4, down to 96.6.
TEST_F(ColliderHandlerTest, DamageBySideAndDifficulty) {
    struct Case {
        int difficulty;
        float armor;
        float damage;
        float expectedHealthLoss;
    };
    // damage x (0.8, 1.2, 1.6, 2.2), then armor takes armor x damage / 440 off.
    const Case cases[] = {
        {0, 0, 10, 8},
        {1, 0, 10, 12},
        {2, 0, 10, 16},
        {3, 0, 10, 22},
        {3, 100, 10, 22 - 100 * 22 / 440.0f},
        {0, 44, 50, 40 - 44 * 40 / 440.0f},
    };
    for (const Case& c : cases) {
        // Restores the health lost in the previous row, so the loss below belongs to this contact
        // alone.
        Globals::selectedPlane.Reset();
        Globals::selectedPlane.currentArmor = c.armor;
        Globals::gameStats.selectedDifficulty = c.difficulty;
        rock->GetComponent<game::ObjectProperties>()->damageOnCollision = c.damage;
        // Both counters and the flag must be read before the contact, because the handler flips
        // the flag when it hits. A true flag sends this hit to damageRight, a false one to
        // damageLeft.
        float left = Globals::selectedPlane.damageLeft, right = Globals::selectedPlane.damageRight;
        bool wasRight = handler->lastDamageSide;
        handler->OnTriggerEnter(rock);
        float loss = Globals::selectedPlane.maxHealth - Globals::selectedPlane.currentHealth;
        EXPECT_NEAR(loss, c.expectedHealthLoss, 1e-3f) << c.difficulty << " armor " << c.armor;
        // armor wears by a fifth of what got through
        EXPECT_NEAR(Globals::selectedPlane.currentArmor, std::max(0.0f, c.armor - c.expectedHealthLoss / 5),
                    1e-3f);
        EXPECT_EQ(Globals::selectedPlane.damageRight > right, wasRight);
        EXPECT_EQ(Globals::selectedPlane.damageLeft > left, !wasRight);
        EXPECT_EQ(Globals::lastCollidedHandicap, game::HandicapType::Rock);
    }
}

// Depends on the fresh handler that SetUp makes for each test: lastDamageSide starts out false,
// which means left.
TEST_F(ColliderHandlerTest, HitsAlternateSidesStartingLeft) {
    handler->OnTriggerEnter(rock);
    EXPECT_GT(Globals::selectedPlane.damageLeft, 0);
    EXPECT_EQ(Globals::selectedPlane.damageRight, 0);
    handler->OnTriggerEnter(rock);
    EXPECT_GT(Globals::selectedPlane.damageRight, 0);
}

// From 100 armor and 100 health the first three hits let through about 30.9, 31.5 and 32.0, each a
// little more as armor wears. That leaves about 5.6 health, so the fourth hit kills.
TEST_F(ColliderHandlerTest, ArmorFirstThenHitPointsUntilDeath) {
    Globals::selectedPlane.currentArmor = 100;
    rock->GetComponent<game::ObjectProperties>()->damageOnCollision = 50; // 40 at easy
    float armor = 100;
    int hits = 0;
    // The limit of 20 ends the loop with a failed expectation instead of a hang if the plane does
    // not die.
    while (Globals::selectedPlane.isAlive && hits < 20) {
        // Uses the armor held before the hit, since wear is applied after the reduction.
        float through = 40 - armor * 40 / 440;
        float health = Globals::selectedPlane.currentHealth;
        handler->OnTriggerEnter(rock);
        ++hits;
        // Health stops at zero, so the last loss is what was left and not the full hit. Armor
        // below still wears by the uncapped amount.
        EXPECT_NEAR(health - Globals::selectedPlane.currentHealth, std::min(health, through), 1e-3f);
        armor = std::max(0.0f, armor - through / 5);
        EXPECT_NEAR(Globals::selectedPlane.currentArmor, armor, 1e-3f);
    }
    EXPECT_FALSE(Globals::selectedPlane.isAlive);
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(Globals::selectedPlane.currentHealth, 0);
}

TEST_F(ColliderHandlerTest, ContactRulesByMode) {
    struct Case {
        const char* what;
        ShieldMode mode;
        bool grace;
        bool touchTerrain;
        bool alive;
        // Stands for health below the maximum. Terrain kills by clearing isAlive and leaves health
        // untouched, so its deadly rows have false here.
        bool damaged;
    };
    const Case cases[] = {
        {"terrain kills", ShieldMode::NoShield, false, true, false, false},
        {"terrain kills while invulnerable", ShieldMode::Invulnerable, false, true, false, false},
        {"autopilot ignores terrain", ShieldMode::AutoPilot, false, true, true, false},
        {"autopilot ignores rocks", ShieldMode::AutoPilot, false, false, true, false},
        {"revive grace ignores rocks", ShieldMode::NoShield, true, false, true, false},
        {"invulnerable takes no damage", ShieldMode::Invulnerable, false, false, true, false},
        {"skull takes full damage", ShieldMode::Skull, false, false, true, true},
    };
    for (const Case& c : cases) {
        Globals::selectedPlane.Reset();
        Globals::selectedPlane.shieldMode = c.mode;
        Globals::gameStats.isNewlyReseted = c.grace;
        // A nonzero speed is restored for each row so that the stop on death can be seen.
        mover->speed = 150;
        handler->OnTriggerEnter(c.touchTerrain ? terrain : rock);
        EXPECT_EQ(Globals::selectedPlane.isAlive, c.alive) << c.what;
        EXPECT_EQ(Globals::selectedPlane.currentHealth < Globals::selectedPlane.maxHealth, c.damaged)
            << c.what;
        if (!c.alive) {
            EXPECT_EQ(mover->speed, 0) << c.what;
            EXPECT_EQ(Globals::lastCollidedHandicap, game::HandicapType::Terrain);
        }
    }
}

// The counter goes up per contact, so the same rock counts twice, and a wall leaves it unchanged
// although the plane is just as invulnerable.
TEST_F(ColliderHandlerTest, RockWhileInvulnerableCountsForTheMission) {
    Globals::selectedPlane.shieldMode = ShieldMode::Invulnerable;
    handler->OnTriggerEnter(rock);
    handler->OnTriggerEnter(rock);
    EXPECT_EQ(Globals::gameStats.rocksHitWhileInvulnerable, 2);
    GameObject* wall = Handicap(world, "wall", 1, 10, game::HandicapType::Wall);
    handler->OnTriggerEnter(wall);
    EXPECT_EQ(Globals::gameStats.rocksHitWhileInvulnerable, 2);
}

TEST_F(ColliderHandlerTest, DeadPlaneOnlyStopsAndPropertiesMayBeOnTheParent) {
    GameObject* part = world.CreateObject("blade", rock->transform());
    handler->OnTriggerEnter(part); // a collider on a child still finds the damage on its root
    EXPECT_GT(Globals::selectedPlane.damageLeft, 0);
    GameObject* bare = world.CreateObject("nothing");
    float health = Globals::selectedPlane.currentHealth;
    handler->OnTriggerEnter(bare); // no properties: no damage
    EXPECT_EQ(Globals::selectedPlane.currentHealth, health);
    // A dead plane still reacts to contact, but just by stopping: the health compared below is the
    // value from before the rock.
    Globals::selectedPlane.isAlive = false;
    mover->speed = 80;
    handler->OnTriggerEnter(rock); // the wreck stops at its first contact
    EXPECT_EQ(mover->speed, 0);
    EXPECT_EQ(Globals::selectedPlane.currentHealth, health);
}

// Covers the path from the physics step to OnTriggerEnter, which the other tests bypass. SetUp
// disabled the mover, so the plane stays where it is put.
TEST_F(ColliderHandlerTest, TriggerVolumesReachTheHandler) {
    auto* body = plane->AddComponent<engine::Rigidbody>();
    (void)body;
    plane->AddComponent<engine::SphereCollider>()->radius = 2;
    GameObject* wall = Handicap(world, "wall", 1, 10, game::HandicapType::Wall);
    wall->AddComponent<engine::BoxCollider>()->size = {20, 20, 2};
    wall->transform()->SetPosition({0, 10, 30});
    // The sphere of radius 2 is still 30 units from the wall's centre, so this step must not cause
    // damage.
    world.Step(0.02f);
    EXPECT_EQ(Globals::selectedPlane.currentHealth, Globals::selectedPlane.maxHealth);
    // One unit from the wall's centre the sphere overlaps the box, and the next step has to report
    // it.
    plane->transform()->SetPosition({0, 10, 29});
    world.Step(0.02f);
    EXPECT_LT(Globals::selectedPlane.currentHealth, Globals::selectedPlane.maxHealth);
    EXPECT_EQ(Globals::lastCollidedHandicap, game::HandicapType::Wall);
}

} // namespace
