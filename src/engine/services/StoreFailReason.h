#pragma once
// Why a purchase did not complete.
namespace engine {

enum class StoreFailReason : int {
    UserCancelled = 0,
    PaymentDeclined = 1,
    StoreUnavailable = 2, // not initialised, or the connection is gone
    UnknownProduct = 3,
    ExistingPurchasePending = 4,
    Deferred = 5,         // taken, waiting for approval; it may still be delivered later
};

const char* StoreFailReasonName(StoreFailReason reason);

} // namespace engine
