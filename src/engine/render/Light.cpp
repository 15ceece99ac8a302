/*
 * Keeps a static list of the lights that exist, which the constructor and destructor maintain, and
 * answers each world's queries by scanning it in construction order.
 */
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
        if (l->type == LightType::Directional && l->gameObject() && l->gameObject()->world() == &world &&
            l->isActiveAndEnabled())
            return l;
    return nullptr;
}

// Slots of out at or past the returned count are left untouched, so read only that many.
int Light::Spots(const World& world, std::array<const Light*, kMaxSpots>& out) {
    int count = 0;
    for (const Light* l : all)
        if (count < kMaxSpots && l->type == LightType::Spot && l->intensity > 0 && l->gameObject() &&
            l->gameObject()->world() == &world && l->isActiveAndEnabled())
            out[static_cast<size_t>(count++)] = l;
    return count;
}

} // namespace engine
