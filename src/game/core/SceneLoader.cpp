/*
 * Awake readies the hint, then Start resolves the requested scene, resets the pools for a game or
 * menu, and loads it.
 */
#include "game/core/SceneLoader.h"

#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/core/MainManager.h"

namespace game {

void SceneLoader::Awake() {
    Globals::hintManager.InitializeHints();
    if (Globals::showHintOnLoading) Globals::hintManager.ActivateCurrentHint();
}

std::string SceneLoader::TargetScene() {
    // An empty request means mainScene, which goes ahead without a pool reset.
    return Globals::sceneToBeLoaded.empty() ? "mainScene" : Globals::sceneToBeLoaded;
}

void SceneLoader::Start() {
    engine::World* world = gameObject()->world();
    std::string target = TargetScene();
    if (target == "gameScene" || target == "menuScene") {
        // Without a manager the reset is skipped and the load still happens.
        if (engine::GameObject* main = world->Find("Main Manager"))
            if (auto* manager = main->GetComponent<MainManager>()) manager->ResetPools();
    }
    world->LoadScene(target);
}

} // namespace game
