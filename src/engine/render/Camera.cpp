#include "engine/render/Camera.h"

#include "engine/scene/World.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::Current();
    if (!world) return nullptr;
    Camera* best = nullptr;
    for (const auto& o : world->Objects()) {
        if (!o->activeInHierarchy()) continue;
        if (auto* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled() && (!best || c->depth < best->depth))
            best = c;
    }
    return best;
}

} // namespace engine
