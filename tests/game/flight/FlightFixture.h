#pragma once
// A bare run for the flight tests: a plane with its flight model, an input manager whose values
// the test sets, and a landscape whose piece under the plane the test describes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/core/MainManager.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/PlaneMover.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/LandscapeManager.h"

namespace flighttest {

constexpr float kFrame = 1.0f / 60.0f;

// Clock, random seed, input and the run's records as a fresh run on easy starts them, with a
// tank of `maxFuel`.
inline void ResetFlightState(uint64_t seed, float maxFuel) {
    engine::Time::Reset();
    engine::Random::InitState(seed);
    engine::Log::SetQuiet(true);
    engine::Input::Reset();
    engine::Input::SetSource(nullptr);
    game::MainManager::isJoystickConnected = false;
    game::Globals::controlSettings = game::ControlSettings{};
    game::Globals::tutorialManager = game::TutorialManager{};
    game::Globals::gameStats.selectedDifficulty = 0;
    game::Globals::selectedPlane = game::SelectedPlane{};
    game::Globals::selectedPlane.maxFuel = maxFuel;
    game::Globals::ResetGame();
    game::Globals::gameState = game::GameState::Playing;
}

class FlightFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightState(5, 1000); // long flights never run dry unless a test says so
    }

    void TearDown() override { world.reset(); }

    // Builds the scene: `liveInput` lets the input manager read engine input, otherwise the test
    // writes its tilt values.
    void Build(bool liveInput = false) {
        world = std::make_unique<engine::World>();
        world->BeginBuild();
        engine::GameObject* input = world->CreateObject("Input Manager");
        inputManager = input->AddComponent<game::InGameInputManager>();
        inputManager->SetEnabled(liveInput);
        landscape = world->CreateObject("Landscape Manager")->AddComponent<game::LandscapeManager>();
        plane = world->CreateObject("Airplane0");
        plane->tag = "Plane0";
        plane->transform()->SetPosition({0, 10, 0});
        mover = plane->AddComponent<game::PlaneMover>();
        world->EndBuild();
        world->Step(kFrame); // first frame: the mover finds its partners and takes its speed
    }

    void Fly(float seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }

    void Steer(float horizontal, float vertical) {
        inputManager->horizontalTilt = horizontal;
        inputManager->verticalTilt = vertical;
    }

    std::unique_ptr<engine::World> world;
    game::InGameInputManager* inputManager = nullptr;
    game::LandscapeManager* landscape = nullptr;
    engine::GameObject* plane = nullptr;
    game::PlaneMover* mover = nullptr;
};

} // namespace flighttest
