/*
 * Creates pooled objects in the parked state and returns used ones to it. Position doubles as the
 * free mark, so whoever takes an object must move it below kFreeHeight before the next search, or
 * it still counts as free.
 */
#include "game/combat/PoolParking.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

void PoolParking::Park(engine::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    object->transform()->SetPosition(kParkingPosition);
    object->transform()->SetRotation(engine::Quat::Identity());
}

// Only height decides; the active flag is not consulted, and null is never free.
bool PoolParking::IsFree(const engine::GameObject* object) {
    return object && object->transform()->position().y > kFreeHeight;
}

engine::GameObject* PoolParking::CreateParked(engine::World& world, const std::string& templatePath) {
    engine::GameObject* copy = world.Instantiate(templatePath, kParkingPosition, engine::Quat::Identity());
    if (!copy) {
        engine::Log::Error("pool template \"" + templatePath + "\" is missing; the pool is one copy short");
        return nullptr;
    }
    copy->SetActive(false);
    // Pools keep raw pointers across scene changes, so the copy must survive them.
    world.DontDestroyOnLoad(copy);
    return copy;
}

void PoolParking::FillParked(engine::World& world, std::vector<engine::GameObject*>& pool,
                             const std::string& templatePath, int count) {
    if (templatePath.empty()) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = CreateParked(world, templatePath);
        // Copies already added stay in the pool.
        if (!copy) return; // reported once; the pool goes without this kind
        pool.push_back(copy);
    }
}

} // namespace game
