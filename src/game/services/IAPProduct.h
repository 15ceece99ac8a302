#pragma once
// The game's sixteen products in the order they are declared to the store: the ten packs
// (consumable) first, then the six one-time products.
namespace game {

enum class IAPProduct : int {
    Coin1x, Coin2x, Coin3x, Coin4x, Coin5x,
    Gem1x, Gem2x, Gem3x, Gem4x, Gem5x,
    DoubleCoins, RemoveAds, StarterKit, Plane1, Plane2, Plane3,
};

inline constexpr int kIAPProductCount = 16;

} // namespace game
