#pragma once
// State of a one-time product's row in the store.
namespace game {

enum class NonconsumableState : int { NotAvailable = 0, AlreadyPurchased = 1, Ready = 2 };

} // namespace game
