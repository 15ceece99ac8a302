#pragma once
// A real run for the HUD tests: the game scene opened headless in a fresh profile, flown by the
// bot's pilot (so the plane stays up), with the back key pressed on demand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "content/ContentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/Globals.h"
#include "game/hud/InGameMenuManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuGlobals.h"

namespace hudtest {

// The pilot steers; the test adds the back key for one frame when it asks.
class PilotWithBackKey : public engine::InputSource {
public:
    engine::InputSource* pilot = nullptr;
    bool backKey = false;
    bool spaceKey = false; // pressed for one frame, as the back key
    // A finger held at `fingerAt` (pixels) from `fingerFrom` on; the pilot's steering stops then.
    bool fingerDown = false;
    int fingerFrames = 0;
    engine::Vector2 fingerFrom{0, 0}, fingerAt{0, 0};
    void Poll(engine::InputState& state) override {
        if (pilot) pilot->Poll(state);
        state.keysDown[static_cast<size_t>(engine::Key::Escape)] = backKey;
        state.keysDown[static_cast<size_t>(engine::Key::Space)] = spaceKey;
        backKey = spaceKey = false;
        if (!fingerDown) return;
        engine::Touch& t = state.touches[0];
        t.fingerId = 3;
        t.position = fingerFrames == 0 ? fingerFrom : fingerAt;
        t.deltaPosition = {0, 0};
        t.phase = fingerFrames == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved;
        state.touchCount = 1;
        ++fingerFrames;
    }
};

class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Application::Reset();
        engine::Input::Reset();
        game::MenuGlobals::Reset();
        game::Globals::playerStats = game::PlayerStats{};
        game::Globals::gameStats = game::GameStats{};
        game::Globals::selectedPlane = game::SelectedPlane{};
        app::AppOptions o;
        o.headless = true;
        o.seed = 4;
        o.startScene = "mainScene";
        // A folder per test: CTest runs them side by side.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string("hud-") + info->test_suite_name() + "-" + info->name();
        o.profileDir = (std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / folder).string();
        std::filesystem::remove_all(o.profileDir);
        session = std::make_unique<app::GameSession>(o);
        ASSERT_TRUE(session->Start());
        // The main scene loads the profile and the menu; from there a run starts as Play would.
        ASSERT_TRUE(FramesUntil([&] { return Scene() == "menuScene"; }, 600));
        game::Globals::tutorialManager.shownTurnLeftTutorial = true; // no tutorial box stops the run
        game::Globals::tutorialManager.shownTurnRightTutorial = true;
        game::Globals::tutorialManager.shownLowFuelTutorial = true;
        game::Globals::tutorialManager.shownLowHitPointTutorial = true;
        game::Globals::tutorialManager.shownLowArmorTutorial = true;
        game::Globals::tutorialManager.shownFuelAheadTutorial = true;
        game::Globals::tutorialManager.shownPowerUpTutorial = true;
        game::Globals::tutorialManager.shownPowerDownTutorial = true;
        game::Globals::tutorialManager.shownPutFingerTutorial = true;
        game::Globals::tutorialManager.shownMoveHorizontalTutorial = true;
        game::Globals::tutorialManager.shownMoveVerticalTutorial = true;
        if (!runLanguage.empty()) game::LanguageHelper::SetLanguage(runLanguage);
        input.pilot = content::CreateBotPilot(session->World());
        engine::Input::SetSource(&input);
        StartRun();
    }
    // A new run; `beforeFirstFrame` runs once the run is built, before its first frame.
    void StartRun(const std::function<void()>& beforeFirstFrame = nullptr) {
        session->World().LoadScene("gameScene");
        Frames(1);
        if (beforeFirstFrame) beforeFirstFrame();
        ASSERT_TRUE(FramesUntil([&] { return Scene() == "gameScene" && menu(); }, 600));
        if (!keepStartOffers) {
            // The offers close at once and the HUD's side panels come in.
            menu()->startPowerUpTargetTimer = 0.001f;
            ASSERT_TRUE(FramesUntil([&] { return SidePanelsInPlace(); }, 400));
        }
        Frames(60); // past the click lock of the run's start
    }
    bool SidePanelsInPlace() {
        engine::GameObject* right = session->World().Find("panelInGameRight");
        return right && std::abs(right->transform()->localPosition().x) < 0.5f;
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        session.reset();
        engine::Time::timeScale = 1;
        engine::Application::Reset();
        game::LanguageHelper::SetLanguage(game::LanguageHelper::kEnglish);
    }

    const std::string& Scene() { return session->World().ActiveSceneName(); }
    game::InGameMenuManager* menu() { return session->World().FindObjectOfType<game::InGameMenuManager>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(app::kHeadlessFrameTime);
    }
    template <typename F> bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            session->Frame(app::kHeadlessFrameTime);
        }
        return done();
    }
    void PressBack() {
        input.backKey = true;
        Frames(1);
    }
    // Waits out the click lock, then presses the named button as a finger would.
    bool Press(const char* name) {
        Frames(1);
        FramesUntil([] { return game::InGameMenuManager::ButtonsReady(); }, 400);
        bool clicked = false;
        if (engine::GameObject* o = session->World().Find(name))
            if (auto* b = o->GetComponent<engine::Button>()) clicked = b->Click();
        Frames(1);
        return clicked;
    }
    bool Shown(const char* name) {
        engine::GameObject* o = session->World().Find(name);
        return o && o->activeInHierarchy();
    }
    void Die() {
        game::Globals::selectedPlane.isAlive = false;
        Frames(2);
    }

    std::unique_ptr<app::GameSession> session;
    PilotWithBackKey input;
    std::string runLanguage; // the run's screens are built in this language when set
    bool keepStartOffers = false; // the run opens with its offers, as a player sees it
};

} // namespace hudtest
