/*
 * Maps each purchase failure to a fixed text, which can differ from the enumerator:
 * StoreUnavailable gives "PurchasingUnavailable". A value outside the enum's list falls past the
 * switch to "Unknown".
 */
#include "engine/services/StoreFailReason.h"

namespace engine {

const char* StoreFailReasonName(StoreFailReason reason) {
    switch (reason) {
    case StoreFailReason::UserCancelled: return "UserCancelled";
    case StoreFailReason::PaymentDeclined: return "PaymentDeclined";
    case StoreFailReason::StoreUnavailable: return "PurchasingUnavailable";
    case StoreFailReason::UnknownProduct: return "ProductUnavailable";
    case StoreFailReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case StoreFailReason::Deferred: return "Deferred";
    }
    return "Unknown";
}

} // namespace engine
