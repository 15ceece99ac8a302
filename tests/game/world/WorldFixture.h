#pragma once
// A small game scene for the landscape tests: a catalogue of bare 300-unit pieces on
// "Game Manager", the scenario and landscape managers on "Landscape Manager" and a plane.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/HandicapHandler.h"
#include "game/combat/ItemHandler.h"
#include "game/core/Globals.h"
#include "game/world/LandscapeManager.h"
#include "game/world/ScenarioManager.h"
#include "game/world/TerrainLayer.h"
#include "game/world/TerrainManager.h"

namespace worldtest {

using engine::GameObject;
using engine::Vector3;
using game::TerrainDirection;
using game::TerrainType;

// How many pieces of each kind and direction a test catalogue holds.
struct Catalogue {
    int forestStraight = 4, forestLeft = 2, forestRight = 2;
    int desertStraight = 4, desertLeft = 2, desertRight = 2;
    int waterStraight = 3, waterLeft = 1, waterRight = 1;
    bool transitions = true;
};

// The square a piece covers in its own space, as authored pieces do: x from -300 to 0, z from 0 to 300.
inline std::shared_ptr<const engine::Mesh> PieceMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.resize(2);
    mesh->vertices[0].position = {-300, 0, 0};
    mesh->vertices[1].position = {0, 20, 300};
    return mesh;
}

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(11);
        engine::Log::SetQuiet(true);
        game::Globals::ResetGame();
        game::Globals::selectedPlane.isAlive = true;
        game::Globals::selectedPlane.index = 0;
        game::Globals::gameStats.isInBossMode = false;
    }

    // Builds the scene; `withHandlers` adds the two placers beside the landscape.
    void Build(const Catalogue& c = {}, bool withHandlers = false) {
        owned.reset(); // a fresh scene each time
        owned = std::make_unique<engine::World>();
        engine::World& world = *owned;
        world.BeginBuild();
        GameObject* game = world.CreateObject("Game Manager");
        terrain = game->AddComponent<game::TerrainManager>();
        auto add = [&](std::vector<GameObject*>& list, TerrainType type, int count, const char* dir) {
            for (int i = 0; i < count; ++i) list.push_back(MakePiece(type, dir, i));
        };
        add(terrain->goStraightTerrains, TerrainType::Forest, c.forestStraight, "S");
        add(terrain->goStraightTerrains, TerrainType::Desert, c.desertStraight, "S");
        add(terrain->goStraightTerrains, TerrainType::Water, c.waterStraight, "S");
        if (c.transitions)
            for (TerrainType t : {TerrainType::ForestToWater, TerrainType::WaterToForest, TerrainType::DesertToWater,
                                  TerrainType::WaterToDesert})
                add(terrain->goStraightTerrains, t, 1, "S");
        add(terrain->turnLeftTerrains, TerrainType::Forest, c.forestLeft, "L");
        add(terrain->turnLeftTerrains, TerrainType::Desert, c.desertLeft, "L");
        add(terrain->turnLeftTerrains, TerrainType::Water, c.waterLeft, "L");
        add(terrain->turnRightTerrains, TerrainType::Forest, c.forestRight, "R");
        add(terrain->turnRightTerrains, TerrainType::Desert, c.desertRight, "R");
        add(terrain->turnRightTerrains, TerrainType::Water, c.waterRight, "R");
        plane = world.CreateObject("Plane");
        plane->tag = "Plane0";
        plane->transform()->SetPosition({0, 10, 0});
        GameObject* manager = world.CreateObject("Landscape Manager");
        scenario = manager->AddComponent<game::ScenarioManager>();
        landscape = manager->AddComponent<game::LandscapeManager>();
        if (withHandlers) {
            handicaps = manager->AddComponent<game::HandicapHandler>();
            items = manager->AddComponent<game::ItemHandler>();
        }
        world.EndBuild();
    }

    engine::World& world() { return *owned; }

    GameObject* MakePiece(TerrainType type, const char* dir, int i) {
        engine::World& world = *owned;
        GameObject* piece = world.CreateObject(std::string(game::TerrainTypeName(type)) + dir + std::to_string(i));
        piece->tag = game::TerrainTypeName(type);
        piece->layer = game::TerrainLayer::kTerrain;
        piece->AddComponent<engine::MeshRenderer>()->mesh = mesh;
        world.CreateObject("Items", piece->transform());
        return piece;
    }

    // The piece's kind, read back from its tag.
    static TerrainType TypeOf(const GameObject* piece) {
        TerrainType t = TerrainType::Forest;
        game::TryParseTerrainType(piece->tag, t);
        return t;
    }

    // Puts the plane at the newest piece's centre and runs one physics step: it lays the next piece.
    void EnterNewestPiece() {
        plane->transform()->SetPosition(landscape->lastTerrainCenter + Vector3(0, 10, 0));
        owned->Step(0.025f);
    }

    int ActivePieceCount() const {
        int n = 0;
        for (auto* list : {&terrain->goStraightTerrains, &terrain->turnLeftTerrains, &terrain->turnRightTerrains})
            for (GameObject* p : *list) n += p->activeSelf();
        return n;
    }

    std::shared_ptr<const engine::Mesh> mesh = PieceMesh();
    std::unique_ptr<engine::World> owned;
    game::TerrainManager* terrain = nullptr;
    game::ScenarioManager* scenario = nullptr;
    game::LandscapeManager* landscape = nullptr;
    game::HandicapHandler* handicaps = nullptr;
    game::ItemHandler* items = nullptr;
    GameObject* plane = nullptr;
};

} // namespace worldtest
