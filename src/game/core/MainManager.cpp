#include "game/core/MainManager.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemPoolManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxGameServicesManager.h"
#include "game/services/NxIAPManager.h"
#include "game/services/NxVideoManager.h"

namespace game {

bool MainManager::isJoystickConnected = false;

void MainManager::Awake() {
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    Globals::InitializeSettings();
    Globals::hintManager.InitializeHints();
    if (Globals::showHintOnLoading) Globals::hintManager.ActivateCurrentHint();
    // The store connection starts now, so it has answered before the menus ask.
    NxIAPManager::Instance();
    // Normally done by the logo scene; a launch straight into a scene skips it.
    NxVideoManager::Init();
}

void MainManager::Start() {
    // This object hosts the ad wrapper's timed waits for the whole process.
    NxAdmobManager::Init(this);
    // Handicaps first, then items: the order every reset keeps as well.
    if (auto* handicaps = GetComponent<HandicapPoolManager>()) poolManagerList.push_back(handicaps);
    if (auto* items = GetComponent<ItemPoolManager>()) poolManagerList.push_back(items);
    NxGameServicesManager::Init();
    for (IPoolManager* pool : poolManagerList) pool->InitializePool();
    // Controllers may come and go at any time; without this the controller paths never wake.
    StartCoroutine(CheckForControllers(), "CheckForControllers");
}

// The game-services platform and the ad network answer on real time, in every scene.
void MainManager::Update() {
    NxGameServicesManager::Update(engine::Time::unscaledDeltaTime());
    NxAdmobManager::Update(engine::Time::unscaledDeltaTime());
}

void MainManager::FixedUpdate() {
    if (initialized) return;
    initialized = true;
    Utility::LoadScene(nextScene, nextScene == "menuScene");
}

void MainManager::ResetPools() {
    ++resetCount;
    for (IPoolManager* pool : poolManagerList) pool->ResetPool();
}

engine::Routine MainManager::CheckForControllers() {
    for (;;) {
        bool any = !engine::Input::GetJoystickNames().empty();
        if (isJoystickConnected && !any) isJoystickConnected = false;
        else if (!isJoystickConnected && any) isJoystickConnected = true;
        co_await engine::WaitForSecondsRealtime{kControllerCheckInterval};
    }
}

} // namespace game
