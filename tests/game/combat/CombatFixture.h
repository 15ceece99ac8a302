/*
 * Gives the combat tests a common starting point and a few helpers to build and advance a scene.
 * GoogleTest makes a new fixture, and so a new world, for each test, but Globals, time and the
 * random generator are shared by the whole process, so SetUp resets them first. It then registers
 * the templates, fills both pools from them and adds the plane. A derived fixture changes what
 * gets pooled by overriding RegisterTemplates, which runs before the pools are filled.
 */
#pragma once
// A small world for the combat tests: bare item and handicap templates, the two pools on
// "Main Manager", a plane tagged "Plane0" and a terrain piece builder with markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"
#include "game/core/ObjectProperties.h"

namespace combattest {

using engine::GameObject;
using engine::Vector3;

inline GameObject* Tagged(engine::World& w, const char* name, const char* tag) {
    GameObject* o = w.CreateObject(name);
    o->tag = tag;
    return o;
}

// The tag doubles as the object's name, and price is stored as difficultyLevel.
inline GameObject* Handicap(engine::World& w, const char* tag, int price, float damage,
                            game::HandicapType type) {
    GameObject* o = Tagged(w, tag, tag);
    auto* p = o->AddComponent<game::ObjectProperties>();
    p->difficultyLevel = price;
    p->damageOnCollision = damage;
    p->handicapType = type;
    return o;
}

// Flies the test plane straight ahead at a fixed speed, as the flight model would.
class TestFlyer : public engine::Component {
  public:
    float speed = 150;
    // Should have length 1, because it is multiplied by speed: at 150 and a 0.02 s frame the plane
    // moves 3 units. A longer vector would make it fly faster.
    Vector3 direction{0, 0, 1};
    void Update() override {
        transform()->SetPosition(transform()->position() + direction * speed * engine::Time::deltaTime());
        transform()->SetRotation(engine::Quat::LookRotation(direction));
    }
};

class CombatFixture : public ::testing::Test {
  protected:
    // The order matters: shared state is cleared, templates are registered, the pool managers get
    // their template names, and then the pools are initialized. The names must match registered
    // templates exactly.
    void SetUp() override {
        engine::Time::Reset();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::InitState(7);
        engine::Log::SetQuiet(true);
        game::Globals::ResetGame();
        // Tests that do not pick a difficulty run at 0, where collision damage is multiplied by
        // 0.8.
        game::Globals::gameStats.selectedDifficulty = 0;
        game::Globals::playerStats = game::PlayerStats{};
        game::Globals::lastCollidedHandicap = game::HandicapType::None;
        game::Globals::isShowingTutorial = false;
        game::Globals::tutorialManager = game::TutorialManager{};
        RegisterTemplates();
        main = world.CreateObject("Main Manager");
        itemPool = main->AddComponent<game::ItemPoolManager>();
        itemPool->fuelTemplate = "Fuel";
        itemPool->coinTemplate = "Coin";
        itemPool->gemTemplate = "Gem";
        itemPool->powerUpTemplateList = {"PowerUpInvulnerability", "PowerUpSpeedyPilot", "PowerUpMagnet",
                                         "PowerUpDoubleScore"};
        itemPool->powerDownTemplateList = {"PowerDownHalfScore", "PowerDownDrunk", "PowerDownSkull",
                                           "PowerDownRepel"};
        itemPool->backYellowTemplate = "BackYellow";
        itemPool->backRedTemplate = "BackRed";
        itemPool->backGreenTemplate = "BackGreen";
        handicapPool = main->AddComponent<game::HandicapPoolManager>();
        handicapPool->handicapTemplates = {{"Rock", 6}, {"Wall", 3}, {"Free", 4}};
        handicapPool->turretAmmoTemplate = "Shell";
        handicapPool->missileAmmoTemplate = "Missile";
        handicapPool->InitializePool();
        itemPool->InitializePool();
        plane = Tagged(world, "Plane", "Plane0");
        plane->transform()->SetPosition({0, 10, 0});
    }

    // Virtual so that a fixture can register richer objects under the same names. Since SetUp
    // makes the call, and not a constructor, the override is the one that runs.
    virtual void RegisterTemplates() {
        for (const char* t :
             {"Fuel", "Coin", "Gem", "BackYellow", "BackRed", "BackGreen", "PowerUpInvulnerability",
              "PowerUpSpeedyPilot", "PowerUpMagnet", "PowerUpDoubleScore", "PowerDownHalfScore",
              "PowerDownDrunk", "PowerDownSkull", "PowerDownRepel", "Shell", "Missile"}) {
            // The lambda runs long after this loop has moved on, so it holds its own copy of the
            // string.
            std::string tag = t;
            world.RegisterPrefab(t, [tag](engine::World& w) { return Tagged(w, tag.c_str(), tag.c_str()); });
        }
        world.RegisterPrefab(
            "Rock", [](engine::World& w) { return Handicap(w, "Rock", 1, 10, game::HandicapType::Rock); });
        world.RegisterPrefab(
            "Wall", [](engine::World& w) { return Handicap(w, "Wall", 2, 20, game::HandicapType::Wall); });
        world.RegisterPrefab(
            "Free", [](engine::World& w) { return Handicap(w, "Free", 0, 5, game::HandicapType::Bridge); });
    }

    // A straight piece at `origin` with an "Items" child holding the given markers (name, local position)
    // and a "HandicapPositions" child holding markers tagged as asked.
    GameObject* Piece(const Vector3& origin, const std::vector<std::pair<std::string, Vector3>>& items,
                      const std::vector<std::string>& handicapTags = {}) {
        GameObject* piece = world.CreateObject("Piece");
        piece->transform()->SetPosition(origin);
        GameObject* itemsObj = world.CreateObject("Items", piece->transform());
        for (const auto& [name, at] : items) {
            // Item markers are told apart by their object name, while the handicap markers below
            // share one name and differ by tag.
            GameObject* m = world.CreateObject(name, itemsObj->transform());
            m->transform()->SetLocalPosition(at);
        }
        GameObject* hp = world.CreateObject("HandicapPositions", piece->transform());
        float z = 0;
        for (const std::string& tag : handicapTags) {
            GameObject* m = world.CreateObject("Marker", hp->transform());
            m->tag = tag;
            // z grows before it is used, so the markers sit at 20, 40, 60 and so on along the
            // piece, at the plane's starting height of 10.
            m->transform()->SetLocalPosition({0, 10, z += 20});
        }
        return piece;
    }

    // Runs whole frames until the time is covered, so a length that is not a multiple of dt is
    // rounded up: 0.25 s at 0.02 gives 13 frames, or 0.26 s. The margin of 1e-4 keeps rounding in
    // the running sum from adding a frame to an exact multiple. Zero seconds runs none.
    void Step(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            world.Step(dt);
    }

    // An object counts as parked when it is both marked free and inactive; one that is free but
    // still active is left out. The result equals PooledCount when nothing is in use.
    int ParkedCount() const {
        std::vector<GameObject*> all;
        itemPool->AllObjects(all);
        handicapPool->AllObjects(all);
        int parked = 0;
        for (GameObject* o : all)
            parked += game::PoolParking::IsFree(o) && !o->activeSelf();
        return parked;
    }
    // Both pools add to the same list, so this is their combined size, whatever state the objects
    // are in.
    int PooledCount() const {
        std::vector<GameObject*> all;
        itemPool->AllObjects(all);
        handicapPool->AllObjects(all);
        return static_cast<int>(all.size());
    }

    // The pointers below refer to objects living in this world and are valid from SetUp until the
    // fixture goes away.
    engine::World world;
    GameObject* main = nullptr;
    game::ItemPoolManager* itemPool = nullptr;
    game::HandicapPoolManager* handicapPool = nullptr;
    GameObject* plane = nullptr;
};

} // namespace combattest
