#pragma once
// The menu scene's start screen: the title and a Play button that starts a run.
#include "engine/scene/Component.h"

namespace game {

class MenuStartScreen : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPlayClicked();
};

} // namespace game
