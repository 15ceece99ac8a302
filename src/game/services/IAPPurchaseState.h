#pragma once
// Whether a purchase is running: only one runs at a time.
namespace game {

enum class IAPPurchaseState : int { PurchaseAvailable = 0, PurchaseWaiting = 1 };

} // namespace game
