/*
 * Keeps a list of the live cameras, chooses the one a world is seen through, and projects world
 * points to clip space and on to pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Application.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<Camera*> Camera::all;

Camera::Camera() {
    all.push_back(this);
}
Camera::~Camera() {
    std::erase(all, this);
}

Matrix4 Camera::ViewProjection(float aspect, float farOverride) const {
    const Transform* t = transform();
    Matrix4 camWorld = glm::translate(Matrix4(1), t->position()) * glm::mat4_cast(t->rotation());
    // Engine view space looks along +z, GL's along -z: mirroring z is the one change of
    // handedness. The image is the same, so faces keep their clockwise winding on screen.
    Matrix4 flip = glm::scale(Matrix4(1), Vector3(1, 1, -1));
    // Far stays beyond near, since equal planes would make the projection divide by zero.
    float farPlane = std::max(farOverride > 0 ? farOverride : farClipPlane, nearClipPlane + 0.01f);
    Matrix4 proj = glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)),
                                    std::max(aspect, 0.01f), nearClipPlane, farPlane);
    return proj * flip * glm::inverse(camWorld);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    float w = static_cast<float>(std::max(1, Application::screenWidth));
    float h = static_cast<float>(std::max(1, Application::screenHeight));
    Vector4 clip = ViewProjection(w / h) * Vector4(world, 1);
    float depth = glm::dot(world - transform()->position(), transform()->forward());
    // Level with the camera w is near zero and cannot be divided by, so the point falls back to
    // the corner, with its depth kept.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, depth};
    Vector2 ndc = Vector2(clip) / clip.w;
    // Maps -1..1 to pixels: ndc.x 0.5 on a screen 800 wide gives 600.
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, depth};
}

Camera* Camera::main() {
    World* world = World::Current();
    return world ? MainOf(*world) : nullptr;
}

Camera* Camera::MainOf(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : all) {
        GameObject* o = c->gameObject();
        if (!o || o->world() != &world || !o->activeInHierarchy() || !c->isActiveAndEnabled()) continue;
        // Strictly lower, so of two equal depths the camera constructed first wins.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

} // namespace engine
