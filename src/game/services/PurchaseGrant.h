#pragma once
// What one purchase gave the player, for the screens that show it.
#include <string>

namespace game {

struct PurchaseGrant {
    std::string productId;
    long long coins = 0;
    long long gems = 0;
    bool removeAds = false;
    bool doubleCoins = false;
    int planeIndex = -1; // unlocked plane, -1 for none
    bool granted = false; // false: nothing new (already owned, or unknown)
};

} // namespace game
