#pragma once
// A collectible on the track together with the backdrop placed behind it. Kept as one entry so
// an item can never be matched with another item's back (a back that was not free is null).
namespace engine {
class GameObject;
}

namespace game {

struct PlacedItem {
    engine::GameObject* item = nullptr;
    engine::GameObject* back = nullptr;
};

} // namespace game
