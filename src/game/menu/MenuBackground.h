#pragma once
// Three terrain tiles scrolling behind the menu without end: each frame they move against their
// own right axis, and a tile that has run two tile lengths out is put behind the rearmost one.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace game {

class MenuBackground : public engine::Component {
  public:
    float terrainMoveSpeed = 200;
    engine::Transform* terrain1Trans = nullptr;
    engine::Transform* terrain2Trans = nullptr;
    engine::Transform* terrain3Trans = nullptr;
    engine::Vector3 terrainDiff{0};
    engine::Vector3 terrain1StartPos{0};

    void Awake() override;
    void Update() override;
    // Moves the tiles by `dt` seconds of scrolling (the frame's step in Update).
    void Scroll(float dt);
};

} // namespace game
