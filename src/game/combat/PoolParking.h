#pragma once
// The parking convention every pool shares: a free pooled object is inactive, unrotated and
// stands far above the world; it counts as free while it is that high. Also the ring take.
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

class PoolParking {
  public:
    static constexpr engine::Vector3 kParkingPosition{0, 100000, 0};
    static constexpr float kFreeHeight = 90000;

    // Deactivate, move to the parking position, reset the rotation.
    static void Park(engine::GameObject* object);
    static bool IsFree(const engine::GameObject* object);
    // A parked copy of a template, kept across scene changes; null (and a log line) when the
    // template is missing.
    static engine::GameObject* CreateParked(engine::World& world, const std::string& templatePath);
    // Appends `count` parked copies of a template to a pool; stops at the first missing one.
    static void FillParked(engine::World& world, std::vector<engine::GameObject*>& pool,
                           const std::string& templatePath, int count);

    // Reads the element at the pool's index, then advances the index round the pool.
    template <typename T> static T* RingTake(const std::vector<T*>& pool, int& index) {
        if (pool.empty()) return nullptr;
        if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
        T* element = pool[index];
        index = (index + 1) % static_cast<int>(pool.size());
        return element;
    }
};

} // namespace game
