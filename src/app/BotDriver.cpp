#include "app/BotDriver.h"

#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/core/LogoManager.h"
#include "game/hud/InGameMenuManager.h"
#include "game/menu/MenuStartScreen.h"

namespace app {

void BotDriver::Poll(engine::InputState& state) {
    Navigate();
    if (pilot && world.ActiveSceneName() == "gameScene") {
        pilot->Poll(state);
    } else {
        state.horizontal = state.vertical = 0;
        state.fire = false;
        state.touchCount = 0;
    }
}

void BotDriver::Navigate() {
    const std::string& scene = world.ActiveSceneName();
    if (scene != lastScene) {
        lastScene = scene;
        framesInScene = 0;
        gameOverFrames = 0;
    }
    ++framesInScene;
    if (framesInScene < kReactionFrames || !world.PendingSceneName().empty()) return;
    if (scene == "logoScene") {
        if (engine::GameObject* o = world.Find("Logo Manager"))
            if (auto* logo = o->GetComponent<game::LogoManager>(); logo && logo->panelTerms &&
                                                                   logo->panelTerms->activeSelf())
                logo->OnStartButtonClicked();
    } else if (scene == "menuScene" && framesInScene == kReactionFrames * 2) {
        if (auto* menu = world.FindObjectOfType<game::MenuStartScreen>()) menu->OnPlayClicked();
    } else if (scene == "gameScene" && game::Globals::gameState == game::GameState::Over) {
        auto* menu = world.FindObjectOfType<game::InGameMenuManager>();
        if (!menu || !menu->isGameOverShown || ++gameOverFrames < kGameOverWaitFrames) return;
        // Alternate: a restart, then a trip home, so one run covers both ways out.
        if (restarts <= homes) {
            ++restarts;
            menu->OnPopupMenuRestartClicked();
        } else {
            ++homes;
            menu->OnPopupMenuHomeClicked();
        }
    }
}

} // namespace app
