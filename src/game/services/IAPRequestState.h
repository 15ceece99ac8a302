#pragma once
// State of the connection to the store.
namespace game {

enum class IAPRequestState : int { RequestSuccess = 0, RequestWaiting = 1, NotAvailable = 2 };

} // namespace game
