#pragma once
// The view into the world: field of view, clip planes, and whether it clears to the sky
// gradient or to a plain colour.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class World;

enum class CameraClearFlags { Skybox, SolidColor };

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Hex(0x8fc8e8);
    int depth = 0;

    // GL clip space from the engine's world, for a viewport aspect (width / height). The flip
    // from the engine's left-handed frame to GL's right-handed one happens here.
    Matrix4 ViewProjection(float aspect, float farOverride = 0) const;
    // A world point in screen pixels (origin bottom-left) of the current screen size, with z the
    // distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    static Camera* main(); // the enabled camera with the lowest depth in the current world, or null
    static Camera* MainOf(const World& world);

  private:
    static std::vector<Camera*> all;
};

} // namespace engine
