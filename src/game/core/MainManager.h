#pragma once
// Lives on "Main Manager" for the whole process: loads settings and profile, owns the pools and
// catalogues, and sends the game on to the menu on its first physics step.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/IPoolManager.h"

namespace game {

class MainManager : public engine::Component {
public:
    static constexpr float kControllerCheckInterval = 1.0f;
    static bool isJoystickConnected;

    std::vector<IPoolManager*> poolManagerList;
    bool initialized = false;
    // Where the first physics step goes: the menu, or the scene a launch asked to start in.
    std::string nextScene = "menuScene";

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void ResetPools();
    engine::Routine CheckForControllers();
    int ResetCount() const { return resetCount; }

private:
    int resetCount = 0;
};

} // namespace game
