#include "game/flight/LightMover.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

void LightMover::Start() {
    if (engine::Camera* camera = engine::Camera::main()) trans = camera->transform();
}

// After the follow camera has moved this frame; a camera made later is picked up then.
void LightMover::LateUpdate() {
    if (!trans)
        if (engine::Camera* camera = engine::Camera::main()) trans = camera->transform();
    if (trans) transform()->SetPosition(trans->position() + engine::Vector3(0, kHeightAboveCamera, 0));
}

} // namespace game
