#include "engine/render/Light.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

std::vector<Light*> Light::all;

Light::Light() {
    all.push_back(this);
}
Light::~Light() {
    std::erase(all, this);
}

Light* Light::Main(const World& world) {
    for (Light* l : all)
        if (l->gameObject() && l->gameObject()->world() == &world && l->isActiveAndEnabled()) return l;
    return nullptr;
}

} // namespace engine
