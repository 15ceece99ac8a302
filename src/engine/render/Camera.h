#pragma once
// The view into the world: field of view, clip planes, and whether it clears to the sky
// gradient or to a plain colour.
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor };

class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Hex(0x8fc8e8);
    int depth = 0;

    static Camera* main(); // the enabled camera with the lowest depth, or null
};

} // namespace engine
