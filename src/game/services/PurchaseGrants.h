#pragma once
// What each product gives, and giving it. The pack amounts follow the day's discount campaign
// at the moment of the grant. Grants change the profile and set its save groups; writing them
// to storage is the caller's.
#include <string>

#include "game/services/IAPProduct.h"
#include "game/services/PurchaseGrant.h"

namespace game {

class PurchaseGrants {
  public:
    static constexpr int kPlaneOfPlane1 = 6;
    static constexpr int kPlaneOfPlane2 = 11;
    static constexpr int kPlaneOfPlane3 = 14;
    static constexpr int kPlaneOfStarterKit = 3;
    static constexpr long long kStarterKitCoins = 20000;
    static constexpr long long kStarterKitGems = 20;

    // Pack n (1..5) amounts, raised for the campaign's pack.
    static long long CoinPackAmount(int pack);
    static long long GemPackAmount(int pack);
    // What the product would give now, without giving it.
    static PurchaseGrant Preview(IAPProduct product);
    // Gives a paid product. A one-time product already owned gives nothing again.
    static PurchaseGrant Grant(IAPProduct product);
    // Gives back a one-time product the store still holds a receipt for.
    static PurchaseGrant Restore(IAPProduct product);
    static bool IsOwned(IAPProduct product);
    static bool IsPlaneUnlocked(int planeIndex);

  private:
    static PurchaseGrant Give(PurchaseGrant grant, IAPProduct product);
    static void UnlockPlane(int planeIndex);
};

} // namespace game
