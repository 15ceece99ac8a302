#pragma once
// The loading scene: shows a hint, resets the pools before a menu or run, loads the next scene.
#include "engine/scene/Component.h"

namespace game {

class SceneLoader : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    // The scene the loader goes to for the current request.
    static std::string TargetScene();
};

} // namespace game
