#pragma once
// Keeps its object (a light) a fixed height above the main camera, so what it lights and the
// shadows it throws travel with the view.
#include "engine/scene/Component.h"

namespace game {

class LightMover : public engine::Component {
public:
    static constexpr float kHeightAboveCamera = 15;

    engine::Transform* trans = nullptr;

    void Start() override;
    void LateUpdate() override;
};

} // namespace game
