/*
 * Runs turrets, missiles, kamikazes, a helicopter and a yacht against a plane that flies along +z
 * at 150 units per second unless a test slows or turns it. Tests place a unit, step the world and
 * then check distances, pool state or the unit's own fields. Shells and missiles come from rings
 * in the handicap pool, so several tests set the ring index by hand to make two launchers meet on
 * one object. The expected values follow from speeds and distances, so changing the flyer's speed
 * or a start position shifts the time windows too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/BoatMover.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HelicopterHandler.h"
#include "game/combat/HelicopterHover.h"
#include "game/combat/KamikazeDiver.h"
#include "game/combat/KamikazeHandler.h"
#include "game/combat/MissileLauncher.h"
#include "game/combat/MissileMover.h"
#include "game/combat/TurretLauncher.h"

using namespace combattest;
using game::Globals;
using game::PoolParking;
using game::TurretLauncher;

namespace {

class EnemyUnitsTest : public CombatFixture {
  protected:
    // The base registers a bare missile first; registering the name again puts this one in its
    // place. It carries a MissileMover and a smoke child, so the pooled missiles can fly. SetUp
    // calls this before the pools are filled, which is why it works.
    void RegisterTemplates() override {
        CombatFixture::RegisterTemplates();
        world.RegisterPrefab("Missile", [](engine::World& w) {
            GameObject* m = Tagged(w, "Missile", "Missile");
            w.CreateObject("Smoke2", m->transform());
            m->AddComponent<game::MissileMover>();
            return m;
        });
    }
    void SetUp() override {
        CombatFixture::SetUp();
        flyer = plane->AddComponent<TestFlyer>();
    }
    // A turret handicap: the gun and its aiming point "Reference" under one root.
    TurretLauncher* Turret(const Vector3& at) {
        GameObject* root = world.CreateObject("TurretRoot");
        root->transform()->SetPosition(at);
        GameObject* gun = world.CreateObject("Gun", root->transform());
        gun->transform()->SetLocalPosition({0, 2, 0});
        world.CreateObject("Reference", root->transform())->transform()->SetLocalPosition({0, 2, 0});
        return gun->AddComponent<TurretLauncher>();
    }
    // Counts busy shells in the whole pool, whichever turret fired them.
    int ShellsInFlight() const {
        int n = 0;
        for (GameObject* s : handicapPool->turretAmmoPool)
            n += !PoolParking::IsFree(s);
        return n;
    }
    TestFlyer* flyer = nullptr;
};

// After 3.2 s the plane has flown 480 units and is 1020 away, out of reach. After 3.6 s it has
// flown 540 and is 960 away, so firing has begun.
TEST_F(EnemyUnitsTest, TurretFiresEveryIntervalWithinReachAndKeepsItsCap) {
    TurretLauncher* turret = Turret({0, 8, 1500});
    // 1500 - 1000 = 500 units at 150/s: no shot for the first 3.3 s.
    Step(3.2f);
    EXPECT_EQ(ShellsInFlight(), 0);
    Step(0.4f);
    EXPECT_GE(ShellsInFlight(), 1);
    // The tally is a running total, so the rate is measured as a difference: about five shells in
    // one second.
    int shots = static_cast<int>(game::CombatTally::shellsFired);
    Step(1.0f);
    EXPECT_NEAR(game::CombatTally::shellsFired - shots, 5, 1);
    // At that rate the 3 s that follow are enough to reach the cap, with the plane still 360 units
    // short of the turret.
    EXPECT_EQ(turret->ShellCap(), 16);
    Step(3.0f);
    // The sixteenth shot retires the oldest in the same frame.
    EXPECT_EQ(static_cast<int>(turret->activeAmmoList.size()), 15);
    EXPECT_EQ(ShellsInFlight(), 15);
}

// Reach is a strict limit: a distance of exactly 1000 is outside it. The timer must also stay
// below the interval while waiting, so no shots pile up for the moment the plane comes in range.
TEST_F(EnemyUnitsTest, TurretAtExactlyItsReachHoldsFire) {
    flyer->speed = 0;
    TurretLauncher* turret = Turret({0, 8, 1000}); // reference at (0, 10, 1000), plane at (0, 10, 0)
    Step(1.0f);
    EXPECT_EQ(ShellsInFlight(), 0);
    EXPECT_LT(turret->elapsedTime, turret->launchInterval);
    // Half a unit closer gives 999.5. The next 0.25 s leaves room for one shot and not two.
    plane->transform()->SetPosition({0, 10, 0.5f});
    Step(0.25f);
    EXPECT_EQ(ShellsInFlight(), 1);
}

TEST_F(EnemyUnitsTest, TurretLeadsAMovingPlane) {
    // Off to the side: a shell aimed where the plane is would pass well behind it.
    TurretLauncher* turret = Turret({120, 8, 700});
    Step(1.2f);
    ASSERT_FALSE(turret->activeAmmoList.empty());
    GameObject* shell = turret->activeAmmoList.front().ammoTrans->gameObject();
    float closest = 1e9f;
    for (int i = 0; i < 200 && !PoolParking::IsFree(shell); ++i) {
        // Shell and plane close at no more than 200 + 150 units per second, or 3.5 per frame at
        // this step. The nearest sample is then within 1.75 of the true closest point, which
        // leaves room under the limit of 3.
        world.Step(0.01f);
        // The shell may have been parked during this very step, and its position would then say
        // nothing about the miss distance.
        if (!PoolParking::IsFree(shell))
            closest = std::min(closest, engine::Vec::Distance(shell->transform()->position(),
                                                              plane->transform()->position()));
    }
    EXPECT_LT(closest, 3.0f);
}

// The turret goes on moving its shells while holding fire. At 200 units per second a shell covers
// 100 in the half second, and 90 leaves some margin.
TEST_F(EnemyUnitsTest, CeaseFireStopsNewShotsButNotShellsInTheAir) {
    TurretLauncher* turret = Turret({0, 8, 600});
    Step(0.5f);
    int flying = ShellsInFlight();
    ASSERT_GT(flying, 0);
    GameObject* shell = turret->activeAmmoList.back().ammoTrans->gameObject();
    Vector3 before = shell->transform()->position();
    turret->ceaseFire = true;
    int64_t fired = game::CombatTally::shellsFired;
    Step(0.5f);
    EXPECT_EQ(game::CombatTally::shellsFired, fired);
    EXPECT_GT(engine::Vec::Distance(shell->transform()->position(), before), 90.0f);
}

TEST_F(EnemyUnitsTest, PlaneDeathParksEveryShellAndDeactivationToo) {
    TurretLauncher* turret = Turret({0, 8, 600});
    Step(0.6f);
    ASSERT_GT(ShellsInFlight(), 0);
    // One frame is enough for the turret to notice the death, park its shells and empty its list.
    // It must also fire again once the plane is alive.
    Globals::selectedPlane.isAlive = false;
    world.Step(0.02f);
    EXPECT_EQ(ShellsInFlight(), 0);
    EXPECT_TRUE(turret->activeAmmoList.empty());
    Globals::selectedPlane.isAlive = true;
    Step(0.6f);
    ASSERT_GT(ShellsInFlight(), 0);
    // No step follows: parking the root has to release the shells at once, because a parked turret
    // no longer gets updates to do it later.
    PoolParking::Park(turret->transform()->parent()->gameObject());
    EXPECT_EQ(ShellsInFlight(), 0);
}

// A shell must have a single owner. When the ring hands a busy shell to another turret, the old
// one has to drop it, or both would move it and either could park it under the other.
TEST_F(EnemyUnitsTest, ATakenOverShellLeavesItsOldTurret) {
    flyer->speed = 0;
    TurretLauncher* a = Turret({0, 8, 500});
    TurretLauncher* b = Turret({30, 8, 500});
    b->ceaseFire = true;
    Step(0.5f);
    ASSERT_GE(a->activeAmmoList.size(), 2u);
    GameObject* shell = a->activeAmmoList.front().ammoTrans->gameObject();
    // The ring comes round to a shell A still flies; B takes it.
    handicapPool->turretAmmoPoolIndex = static_cast<int>(
        std::find(handicapPool->turretAmmoPool.begin(), handicapPool->turretAmmoPool.end(), shell) -
        handicapPool->turretAmmoPool.begin());
    // A must hold fire before the step, or it could draw the prepared shell from the ring itself.
    // Setting B's timer to 1 makes its shot due on the next frame.
    a->ceaseFire = true;
    b->ceaseFire = false;
    b->elapsedTime = 1;
    world.Step(0.02f);
    ASSERT_TRUE(b->Owns(shell));
    EXPECT_FALSE(a->Owns(shell)); // only one turret drives it
    EXPECT_EQ(handicapPool->TurretAmmoOwner(shell), b);
    // A retiring or parking all its shells leaves B's shell alone.
    PoolParking::Park(a->transform()->parent()->gameObject());
    EXPECT_FALSE(PoolParking::IsFree(shell));
    Vector3 p = shell->transform()->position();
    b->ceaseFire = true;
    // A single frame of 0.1 s, so one owner moves the shell 200 x 0.1 = 20 units.
    world.Step(0.1f);
    EXPECT_NEAR(engine::Vec::Distance(shell->transform()->position(), p), 200 * 0.1f,
                0.01f); // moved once, not twice
}

// The plane has no collider here, so the missile can pass through it, turn round and chase until
// its time runs out. The launcher stands 6 units off the track so that homing has something to
// correct.
TEST_F(EnemyUnitsTest, MissileHomesOnAMovingPlane) {
    GameObject* launcher = world.CreateObject("Launcher");
    launcher->transform()->SetPosition({6, 10, 400});
    launcher->transform()->SetRotation(engine::Quat::LookRotation({0, 0, -1}));
    launcher->AddComponent<game::MissileLauncher>();
    world.Step(0.02f);
    GameObject* missile = handicapPool->missileAmmoPool[0];
    ASSERT_FALSE(PoolParking::IsFree(missile));
    float lastDistance = 1e9f;
    for (int i = 0; i < 100; ++i) {
        // Both positions are taken before the step, because the heading is compared with where the
        // plane stood at that time.
        Vector3 m0 = missile->transform()->position(), p0 = plane->transform()->position();
        world.Step(0.02f);
        Vector3 step = missile->transform()->position() - m0;
        // Pure pursuit: every step points straight at where the plane was.
        EXPECT_GT(glm::dot(engine::Vec::Normalized(step), engine::Vec::Normalized(p0 - m0)), 0.999f);
        float d = engine::Vec::Distance(missile->transform()->position(), plane->transform()->position());
        EXPECT_LT(d, lastDistance);
        lastDistance = d;
    }
    // The nose lags behind but turns toward the plane.
    Vector3 nose = missile->transform()->forward();
    Vector3 toPlane =
        engine::Vec::Normalized(plane->transform()->position() - missile->transform()->position());
    // Compares the nose with the launch direction: it need not point at the plane yet, but it must
    // be nearer to it than at the start.
    EXPECT_GT(glm::dot(nose, toPlane), glm::dot(Vector3(0, 0, -1), toPlane));
    // Once the plane has passed it turns round and follows.
    Step(3.0f);
    Vector3 m0 = missile->transform()->position();
    world.Step(0.02f);
    EXPECT_GT(missile->transform()->position().z, m0.z);
    Step(13.0f);
    // The steps add up to 0.02 + 2 + 3 + 0.02 + 13, about 18 s, well past the lifetime.
    EXPECT_TRUE(PoolParking::IsFree(missile)); // gone after 16 s
}

TEST_F(EnemyUnitsTest, MissilesInFlightParkOnTheFrameAfterThePlaneDies) {
    GameObject* launcher = world.CreateObject("Launcher");
    launcher->transform()->SetPosition({0, 10, 500});
    launcher->AddComponent<game::MissileLauncher>();
    world.Step(0.02f);
    GameObject* missile = handicapPool->missileAmmoPool[0];
    ASSERT_FALSE(PoolParking::IsFree(missile));
    Globals::selectedPlane.isAlive = false;
    world.Step(0.02f);
    EXPECT_TRUE(PoolParking::IsFree(missile));
}

// The radii add up to 3, so contact comes after 17 of the 20 units. Being parked after 1.2 s can
// then not be due to the 16 s lifetime.
TEST_F(EnemyUnitsTest, MissileThatReachesThePlaneExplodes) {
    flyer->speed = 0;
    plane->AddComponent<engine::Rigidbody>();
    plane->AddComponent<engine::SphereCollider>()->radius = 2;
    GameObject* launcher = world.CreateObject("Launcher");
    launcher->transform()->SetPosition({0, 10, 20});
    launcher->AddComponent<game::MissileLauncher>();
    GameObject* missile = handicapPool->missileAmmoPool[0];
    // Added to the pooled object before the step that launches it, so the missile can collide from
    // its first frame.
    missile->AddComponent<engine::SphereCollider>()->radius = 1;
    world.Step(0.02f);
    ASSERT_FALSE(PoolParking::IsFree(missile));
    Step(1.2f);
    EXPECT_TRUE(PoolParking::IsFree(missile));
}

// A launcher keeps its pointer after the missile has parked itself. When another launcher takes
// that missile from the ring, the first pointer has to be cleared, or recycling the first launcher
// would park a missile in flight for the second.
TEST_F(EnemyUnitsTest, AMissileTakenOverByAnotherLauncherIsNotParkedByTheFirst) {
    flyer->speed = 0;
    GameObject* first = world.CreateObject("Launcher A");
    first->transform()->SetPosition({0, 10, 900});
    auto* a = first->AddComponent<game::MissileLauncher>();
    world.Step(0.02f);
    GameObject* missile = a->ammoTrans;
    ASSERT_NE(missile, nullptr);
    Step(16.2f); // its time runs out: it parks itself while A still remembers it
    ASSERT_TRUE(PoolParking::IsFree(missile));
    // Winds the ring back to the slot of the same, now free, missile so that B is given it.
    handicapPool->missileAmmoPoolIndex = 0;
    GameObject* second = world.CreateObject("Launcher B");
    second->transform()->SetPosition({0, 10, 800});
    auto* b = second->AddComponent<game::MissileLauncher>();
    world.Step(0.02f);
    ASSERT_EQ(b->ammoTrans, missile);
    EXPECT_EQ(a->ammoTrans, nullptr);
    PoolParking::Park(first); // A's piece is recycled
    EXPECT_FALSE(PoolParking::IsFree(missile));
    PoolParking::Park(second);
    EXPECT_TRUE(PoolParking::IsFree(missile));
}

// Missiles differ from shells here: a turret takes over a busy shell, but a launcher whose ring
// slot is still flying gets nothing and leaves ammoTrans null.
TEST_F(EnemyUnitsTest, MissileLauncherWithABusyRingSlotStaysEmpty) {
    flyer->speed = 0;
    GameObject* first = world.CreateObject("Launcher A");
    first->transform()->SetPosition({0, 10, 900});
    first->AddComponent<game::MissileLauncher>();
    world.Step(0.02f);
    handicapPool->missileAmmoPoolIndex = 0;
    GameObject* second = world.CreateObject("Launcher B");
    auto* b = second->AddComponent<game::MissileLauncher>();
    world.Step(0.02f);
    EXPECT_EQ(b->ammoTrans, nullptr);
}

// KamikazeHandler drives the warning mark and KamikazeDiver the charge. During the first second
// the plane flies 150 units, so the gap is still 1050 and the diver must be waiting.
TEST_F(EnemyUnitsTest, KamikazeWarnsThenCharges) {
    GameObject* kamikaze = world.CreateObject("Kamikaze");
    kamikaze->transform()->SetPosition({0, 10, 1200});
    GameObject* mark = world.CreateObject("Exclamation", kamikaze->transform());
    kamikaze->AddComponent<game::KamikazeHandler>();
    auto* diver = kamikaze->AddComponent<game::KamikazeDiver>();
    int toggles = 0;
    bool shown = mark->activeSelf();
    for (int i = 0; i < 50; ++i) {
        world.Step(0.02f);
        // Counts changes of visibility. One second of flashing at 0.2 s gives about five, and four
        // allows for where the first one falls.
        toggles += mark->activeSelf() != shown;
        shown = mark->activeSelf();
    }
    EXPECT_GE(toggles, 4); // flashes every 0.2 s while far
    EXPECT_FALSE(diver->charging);
    Step(2.5f);
    EXPECT_TRUE(diver->charging);
    // Head-on: the gap closes faster than the plane flies.
    float d0 = engine::Vec::Distance(kamikaze->transform()->position(), plane->transform()->position());
    Step(1.0f);
    float d1 = engine::Vec::Distance(kamikaze->transform()->position(), plane->transform()->position());
    // The plane brings 150 units per second and the charge adds 90, so the gap shrinks by about
    // 240.
    EXPECT_NEAR(d0 - d1, 150 + 90, 10);
    while (engine::Vec::Distance(kamikaze->transform()->position(), plane->transform()->position()) > 100)
        world.Step(0.02f);
    // The distance was measured after the last step, so the handler needs one more frame to act on
    // it.
    world.Step(0.02f);
    EXPECT_FALSE(mark->activeSelf()); // hidden within 100
}

// Each round runs 7 s, enough for the plane to cover the 1000 units by itself. At 240 units per
// second the gap changes by 2.4 per frame, so the sampled minimum is within 1.2 of the real one.
TEST_F(EnemyUnitsTest, KamikazeHitsAPlaneFlyingStraightButASidestepDodgesIt) {
    for (bool sidestep : {false, true}) {
        plane->transform()->SetPosition({0, 10, 0});
        GameObject* kamikaze = world.CreateObject("Kamikaze");
        kamikaze->transform()->SetPosition({0, 10, 1000});
        kamikaze->AddComponent<game::KamikazeDiver>();
        float closest = 1e9f;
        for (int i = 0; i < 700; ++i) {
            float d =
                engine::Vec::Distance(kamikaze->transform()->position(), plane->transform()->position());
            closest = std::min(closest, d);
            // Normalizing keeps the speed at 150; about 43 of it goes sideways. The new direction
            // stays in force after the pass until it is reset below.
            if (sidestep && d < 200) flyer->direction = engine::Vec::Normalized(Vector3(0.3f, 0, 1));
            world.Step(0.01f);
        }
        flyer->direction = {0, 0, 1};
        if (sidestep) {
            EXPECT_GT(closest, 6.0f);
        } else {
            EXPECT_LT(closest, 2.0f);
        }
        // Takes this diver out of play before the next round creates another one.
        PoolParking::Park(kamikaze);
    }
}

TEST_F(EnemyUnitsTest, HelicopterSpinsHoversAndItsGunFires) {
    GameObject* heli = world.CreateObject("Helicopter");
    heli->transform()->SetPosition({0, 14, 900});
    GameObject* rotor = world.CreateObject("Propeller", heli->transform());
    heli->AddComponent<game::HelicopterHandler>();
    heli->AddComponent<game::HelicopterHover>();
    GameObject* gun = world.CreateObject("Gun", heli->transform());
    // The reference has to sit beside the gun under the same parent, as in the Turret helper.
    world.CreateObject("Reference", heli->transform());
    auto* turret = gun->AddComponent<TurretLauncher>();
    turret->launchInterval = 0.5f;
    // The first frame lets the new components start, so the rotor angle is sampled between two
    // ordinary frames: 600 x 0.02 = 12 degrees.
    world.Step(0.02f);
    engine::Quaternion r0 = rotor->transform()->localRotation();
    world.Step(0.02f);
    EXPECT_NEAR(engine::Quat::Angle(r0, rotor->transform()->localRotation()), 12.0f, 0.1f); // 600 deg/s
    float minX = 1e9f, maxX = -1e9f;
    // Covers 4 s. The plane starts 900 units away, inside the turret's reach of 1000, so the gun
    // can fire in this time too.
    for (int i = 0; i < 200; ++i) {
        world.Step(0.02f);
        minX = std::min(minX, heli->transform()->position().x);
        maxX = std::max(maxX, heli->transform()->position().x);
    }
    EXPECT_GT(maxX - minX, 8.0f); // slides across the track
    EXPECT_GT(game::CombatTally::shellsFired, 0);
    EXPECT_FALSE(turret->activeAmmoList.empty());
}

TEST_F(EnemyUnitsTest, YachtRacesToWhereThePlaneWillBe) {
    struct Case {
        float planeSpeed, distance, speed;
    };
    // At plane speed 150 the boat's speed is 176.666 less the distance: 100 away gives 76.666. At
    // 1000 that would be negative, so the floor of 0.1 applies, as it does for a standing plane
    // 200 away.
    for (const Case& c :
         {Case{150, 0, 176.666f}, Case{150, 100, 76.666f}, Case{150, 1000, 0.1f}, Case{0, 200, 0.1f}})
        EXPECT_NEAR(game::BoatMover::BoatSpeed(c.planeSpeed, c.distance), c.speed, 1e-2f);
    GameObject* yacht = world.CreateObject("Yacht");
    yacht->transform()->SetPosition({20, 0, 300});
    yacht->AddComponent<game::BoatMover>();
    Step(0.5f);
    Vector3 far = yacht->transform()->position();
    // Half a second at the floor speed of 0.1 moves it 0.05 units, within the limit.
    EXPECT_LT(engine::Vec::Distance(far, {20, 0, 300}), 0.1f); // creeps while the plane is far
    Step(0.5f);
    Vector3 before = yacht->transform()->position();
    Step(0.5f);
    Vector3 after = yacht->transform()->position();
    EXPECT_EQ(after.y, 0);                                 // stays on the water
    EXPECT_GT(engine::Vec::Distance(after, before), 5.0f); // speeds up as the plane closes in
    // The plane's track is x = 0, so a shrinking x means the boat is cutting in from its start at
    // 20.
    EXPECT_LT(std::fabs(after.x), std::fabs(before.x));    // toward the track ahead of the plane
    EXPECT_EQ(engine::Quat::EulerAngles(yacht->transform()->rotation()).x, 0); // kept level
}

} // namespace
